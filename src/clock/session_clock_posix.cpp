// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linux's CLOCK_BOOTTIME is CLOCK_MONOTONIC plus the time spent suspended; on macOS
// CLOCK_MONOTONIC itself keeps counting while the system sleeps.
#include <ctime>

#include "clock/session_clock.h"

namespace kelvora {
namespace {
#ifdef CLOCK_BOOTTIME
constexpr clockid_t THROUGH_SLEEP = CLOCK_BOOTTIME;
#else
constexpr clockid_t THROUGH_SLEEP = CLOCK_MONOTONIC;
#endif
}  // namespace

std::int64_t session_clock_ms() {
  timespec now{};
  clock_gettime(THROUGH_SLEEP, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace kelvora
