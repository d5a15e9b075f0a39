// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Font warm-up where the toolkit's fonts need no separate set-up (macOS, Windows).
#include "screens/widgets/font_warm_up.h"

namespace kelvora {

void begin_font_warm_up() {}
void end_font_warm_up() {}

}  // namespace kelvora
