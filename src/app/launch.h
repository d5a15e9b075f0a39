// The tray role after a buddy is known: start the timer, then run the front-end.
#pragma once

#include <optional>

#include "app/command_line.h"
#include "app/frontends/spawner.h"
#include "desktop/single_instance.h"
#include "settings/config.h"

namespace kelvora {

// Starts the BreakTimer and runs the front-end of this system until the user quits, carrying
// out `first` (an action flag of this start) once running, and every request a later start
// hands to `instance` (if given). `cfg` is not used. Returns the process's exit status.
int launch(const Json& cfg, const Spawner& spawn, const std::optional<Request>& first = {},
           SingleInstance* instance = nullptr);

}  // namespace kelvora
