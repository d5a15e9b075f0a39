// The tray role after a buddy is known: start the timer, then run the menu front-end.
#pragma once

#include "settings/config.h"

namespace kelvora {

// Starts the BreakTimer and runs the front-end of this system until the user quits.
// `cfg` is not used. Returns the process's exit status (1 when no tray is available).
int launch(const Json& cfg);

}  // namespace kelvora
