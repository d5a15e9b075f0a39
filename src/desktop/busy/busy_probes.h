// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The busy signals this session offers, one file per platform.
#pragma once

#include <memory>
#include <vector>

#include "desktop/busy/busy_signals.h"

namespace kelvora {

std::vector<std::unique_ptr<BusyProbe>> session_busy_probes();

}  // namespace kelvora
