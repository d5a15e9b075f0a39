// Loading the screens' module (screens/screens_link.h), which holds every window but the tray's
// and the history file's writing.
#pragma once

#include "screens/screens_link.h"

namespace kelvora {

// The module's table, loaded at the first call and kept for the life of the process; nullptr,
// with one line on stderr, when it cannot be loaded. Call on the main thread.
const ScreensApi* screens_module();

}  // namespace kelvora
