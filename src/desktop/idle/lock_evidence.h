// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Weighs the lock services' word against the user's input. A lock service can stick at "locked"
// (a screen locker that died while locked leaves logind's LockedHint set), and a stuck "locked"
// would hold every break off. Input that keeps coming for a minute cannot come from a locked
// session for long: a password typed at the lock screen takes seconds and ends in an unlock.
#pragma once

#include <chrono>
#include <optional>

namespace kelvora {

// How long input must keep coming, while "locked" is reported, before the report is set aside.
inline constexpr std::chrono::seconds STEADY_INPUT_FOR{60};

class LockEvidence {
 public:
  using Clock = std::chrono::steady_clock;

  explicit LockEvidence(Clock::duration steady_for = STEADY_INPUT_FOR) : _steady_for(steady_for) {}

  // The lock services' reading. `anew`: one of them has just said "locked" after saying otherwise,
  // which is believed again even after an earlier "locked" was set aside.
  void reported(bool locked, bool anew);
  // A sample of the input watch: whether input came within its gap.
  void input_sampled(bool input_recent, Clock::time_point now);

  // The lock reading to act on.
  bool locked() const { return _reported && !_set_aside; }
  // Input samples are wanted only while a believed lock is reported.
  bool wants_input() const { return locked(); }

 private:
  Clock::duration _steady_for;
  bool _reported = false;
  bool _set_aside = false;
  // Since when every sample has seen input; empty after a sample without.
  std::optional<Clock::time_point> _steady_since;
};

}  // namespace kelvora
