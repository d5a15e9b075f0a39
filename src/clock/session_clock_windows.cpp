// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// GetTickCount64 counts milliseconds since boot, sleep and hibernation included.
#include <windows.h>

#include "clock/session_clock.h"

namespace kelvora {

std::int64_t session_clock_ms() {
  return static_cast<std::int64_t>(GetTickCount64());
}

}  // namespace kelvora
