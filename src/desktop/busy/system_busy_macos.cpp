// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Busy on macOS: not told yet, so breaks are never held there.
#include "desktop/busy/system_busy.h"

namespace kelvora {

std::optional<BusyReason> system_busy_reason() {
  return std::nullopt;
}

const char* system_busy_source_name() {
  return nullptr;
}

}  // namespace kelvora
