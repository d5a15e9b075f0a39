// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A clock for measuring time away and rest: it runs on while the computer sleeps and never jumps
// when the wall clock is set (time zone, NTP), unlike the system and steady clocks.
#pragma once

#include <cstdint>
#include <functional>

namespace kelvora {

// Milliseconds since an arbitrary start, counting time spent in suspend or hibernation.
std::int64_t session_clock_ms();

// The same in whole seconds.
inline std::int64_t session_clock_seconds() {
  return session_clock_ms() / 1000;
}

// Where a reader takes its milliseconds from: session_clock_ms, or a test's own clock.
using SessionClock = std::function<std::int64_t()>;

}  // namespace kelvora
