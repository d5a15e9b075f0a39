// The system-tray front-end used everywhere but macOS.
#pragma once

#include "scheduling/break_timer.h"

namespace kelvora {

// Shows the tray icon and runs the tray loop until "Quit". Returns the exit status: 0 after
// "Quit", 1 when no system tray is available.
int run_windows(BreakTimer& timer);

}  // namespace kelvora
