// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Names of the running processes, one implementation per platform.
#pragma once

#include <optional>
#include <set>
#include <string>

namespace kelvora {

// Whether this system's process listing works; probed once.
bool HAS_PROCESS_LIST();

// The names of all running processes the listing can see, as the system reports them
// (no directory); nullopt when the listing fails.
std::optional<std::set<std::string>> running_process_names();

}  // namespace kelvora
