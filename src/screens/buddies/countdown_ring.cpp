// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The countdown ring's two shapes.
#include "screens/buddies/countdown_ring.h"

#include "screens/theme/theme.h"

namespace kelvora {

void draw_countdown_ring(Canvas& canvas, double fraction) {
  canvas.delete_all();
  const double sweep = fraction * 360.0;
  ShapeOptions track;
  track.outline = theme::SLATE;
  track.width = 8;
  canvas.create_oval(10, 10, 110, 110, track);
  if (sweep > 0) {
    ShapeOptions arc;
    arc.outline = theme::SUN;
    arc.width = 8;
    arc.start = 90;
    arc.extent = -sweep;
    canvas.create_arc(10, 10, 110, 110, arc);
  }
}

}  // namespace kelvora
