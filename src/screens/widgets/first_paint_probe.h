// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A start-up diagnostic: on request, the moment a window's first frame is on screen.
#pragma once

class QWidget;

namespace kelvora {

// The environment variable that switches the report on; bench/overlay_startup.sh sets it.
inline constexpr const char* FIRST_PAINT_VARIABLE = "KELVORA_PRINT_FIRST_PAINT_TIME";

// With FIRST_PAINT_VARIABLE set to anything but the empty text, prints "first-paint <µs>" on
// stdout (wall-clock microseconds since the epoch, the clock of bash's $EPOCHREALTIME) once the
// window has painted and flushed its first frame. Without it, does nothing.
void probe_first_paint(QWidget& window);

}  // namespace kelvora
