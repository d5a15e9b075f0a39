// The macOS menu-bar front-end.
#pragma once

#include "scheduling/break_timer.h"

namespace kelvora {

// Shows the menu-bar item and runs its loop until "Quit Kelvora". Returns the exit status.
int run_mac(BreakTimer& timer);

}  // namespace kelvora
