// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Process start: pick the role from the command line and run it.
#pragma once

namespace kelvora {

// Returns the process's exit status.
int run(int argc, char** argv);

}  // namespace kelvora
