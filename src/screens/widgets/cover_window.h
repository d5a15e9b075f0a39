// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that covers one whole screen above every other window: the break screen and the
// plain covers of the other screens. One file per platform says how.
#pragma once

class QScreen;
class QWidget;

namespace kelvora {

// Fits `window` to the whole of `screen`, whether or not it is shown yet; called again when the
// screen moves or changes size.
void cover_screen(QWidget& window, QScreen& screen);

// Fits `window` to `screen` as above and shows it there, above normal windows.
void show_covering(QWidget& window, QScreen& screen);

}  // namespace kelvora
