// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheduling/eye_schedule.h"

namespace kelvora {

// With a 1200-second interval, 599 seconds to the long break drops the eye break, while 600 lets
// it through to the later questions; an empty callback raises no objection.
std::optional<std::string> eye_break_dropped(const EyeBreakDue& due) {
  if (due.to_long_break * 2 < due.every) return "the long break comes within half its interval";
  if (due.snoozed && due.snoozed()) return "breaks are snoozed";
  if (due.locked) return "the screen is locked";
  if (due.busy)
    if (std::optional<std::string> reason = due.busy()) return reason;
  if (due.in_meeting && due.in_meeting()) return "a call app is running";
  return std::nullopt;
}

}  // namespace kelvora
