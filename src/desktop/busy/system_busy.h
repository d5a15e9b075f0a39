// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Busy as the system itself reports it (Windows). No Qt here: the platform files are built and
// checked on their own.
#pragma once

#include <optional>

#include "desktop/busy/busy_reason.h"

namespace kelvora {

// nullopt when the system does not say.
std::optional<BusyReason> system_busy_reason();
// The system call behind it; nullptr where there is none.
const char* system_busy_source_name();

}  // namespace kelvora
