// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Idle time where the system keeps it for any thread to read (Windows, macOS). No Qt here: the
// platform files are built and checked on their own.
#pragma once

#include <cstdint>
#include <optional>

namespace kelvora {

// Seconds since the last keyboard or pointer input anywhere in this user's session; nullopt when
// the system does not say.
std::optional<std::int64_t> system_idle_seconds();
// The system call behind it, for messages.
const char* system_idle_source_name();

}  // namespace kelvora
