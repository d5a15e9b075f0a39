// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading the screens' module (screens/screens_link.h), which holds every window but the tray's
// and the history file's writing; and checking its file without loading it.
#pragma once

#include "module_loader/module_file.h"
#include "screens/module/screens_link.h"

namespace kelvora {

// The module's table, loaded at the first call and kept for the life of the process; nullptr,
// with one line on stderr, when it cannot be loaded. Call on the main thread.
const ScreensApi* screens_module();

// Whether the screens' module is there, readable and from this build, read from its file alone:
// the tray process asks this before each break without ever mapping the module.
ModuleCheck check_screens_module();

}  // namespace kelvora
