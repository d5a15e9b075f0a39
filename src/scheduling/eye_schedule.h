// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The eye breaks' schedule: a count of work of its own, due every few minutes, and what a due
// eye break meets. A due eye break is shown or dropped, never held: the next one is a full
// interval later either way.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "scheduling/schedule.h"

namespace kelvora {

// Time away of this length or more counts as an eye break.
inline constexpr std::chrono::seconds EYE_AWAY_MIN{60};

// What a due eye break is asked about, in this order; each question only when the ones before
// it let the break through.
struct EyeBreakDue {
  std::chrono::seconds every{0};          // the eye breaks' interval
  std::chrono::seconds to_long_break{0};  // until the long break falls due (0 when it is)
  std::function<bool()> snoozed;          // a snooze holds off every break
  bool locked = false;                    // no screen over a locked session
  std::function<std::optional<std::string>()> busy;  // a full-screen window, Do Not Disturb
  std::function<bool()> in_meeting;                  // a call app is running
};

// Why the due eye break is dropped, as a person reads it; nullopt when it is shown. One that
// would come less than half its interval before the long break is covered by that break.
std::optional<std::string> eye_break_dropped(const EyeBreakDue& due);

}  // namespace kelvora
