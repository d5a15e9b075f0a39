// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The latest idle and lock readings, written by the main thread from the sources' events and read
// by any thread: idle time is kept as the moment input stopped, so it grows without anyone waking
// up. A reading that would keep breaks off (idle, locked) is only believed while its source keeps
// confirming it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

#include "desktop/idle/idle_monitor.h"

namespace kelvora {

// While a source reads idle or locked it is asked again this often...
inline constexpr std::chrono::seconds READING_RECHECK_EVERY{60};
// ...and a reading that nothing has confirmed for this long counts as unknown: two missed
// rechecks and a late answer, so one slow reply from a busy desktop does not count.
inline constexpr std::chrono::seconds READING_STALE_AFTER{150};

class IdleSnapshot {
 public:
  using Clock = std::chrono::steady_clock;

  // Input has been seen since the last notice (or no notice yet): idle time reads 0.
  void set_active();
  // At `noticed`, input had been missing for `idle_for` already.
  void set_idle(Clock::time_point noticed, std::chrono::milliseconds idle_for);
  // At `now`, the source still stands by its idle reading.
  void confirm_idle(Clock::time_point now);
  // The source cannot tell: the reading is unknown until it answers again.
  void set_unknown();
  // `locked` as the lock services say at `now`; a lock reading stands only while confirmed.
  void set_locked(bool locked, Clock::time_point now);

  // nullopt when idle time is unknown and the session is not known to be locked.
  std::optional<SessionActivity> read(Clock::time_point now) const;

 private:
  static constexpr std::int64_t ACTIVE = INT64_MIN;
  static constexpr std::int64_t UNKNOWN = INT64_MIN + 1;
  // Milliseconds on the steady clock at which input stopped, or ACTIVE or UNKNOWN.
  std::atomic<std::int64_t> _idle_since_ms{ACTIVE};
  std::atomic<std::int64_t> _idle_confirmed_ms{0};
  std::atomic<bool> _locked{false};
  std::atomic<std::int64_t> _lock_confirmed_ms{0};
};

}  // namespace kelvora
