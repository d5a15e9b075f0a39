// The mark that shows which control has the keyboard focus.
#pragma once

class QWidget;

namespace kelvora {

// Draws a Sun frame over `control` while it has the keyboard focus. The screens give such
// controls focus only from the keyboard, so a mouse user never sees the frame.
void add_focus_mark(QWidget& control);

}  // namespace kelvora
