// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The break screen's countdown ring: a Slate track with a Sun arc over it for the time left.
#pragma once

#include "screens/buddies/canvas.h"

namespace kelvora {

// The side of the square canvas the ring is drawn on.
inline constexpr int RING_SIZE = 120;

// Replaces what `canvas` shows with the ring, its arc `fraction` (0 to 1) of a full turn,
// clockwise from 12 o'clock. At 0 only the track shows.
void draw_countdown_ring(Canvas& canvas, double fraction);

}  // namespace kelvora
