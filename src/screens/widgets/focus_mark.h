// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The mark that shows which control has the keyboard focus.
#pragma once

class QWidget;

namespace kelvora {

// Lets `control` take the focus from Tab only, never from a click, and draws a Sun frame over it
// while it has the focus: a mouse user never sees the frame.
void focus_from_keyboard(QWidget& control);

}  // namespace kelvora
