// Buddy labels mix Helvetica text with an emoji. Left to itself, fontconfig may draw the emoji
// from the first font that has any glyph for it (a plain outline cat from DejaVu, say).
#pragma once

#include <QFont>

namespace kelvora {

// `font`, with the colour-emoji family tried right after its own family.
QFont with_emoji(QFont font);

}  // namespace kelvora
