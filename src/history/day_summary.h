// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a day of history adds up to: the numbers the History window shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/event/event.h"

namespace kelvora {

struct DaySummary {
  std::string day;  // "YYYY-MM-DD"
  int taken = 0;    // breaks completed or ended with Done
  int skipped = 0;
  int snoozed = 0;                   // breaks snoozed, and due breaks dropped while snoozed
  std::int64_t away_seconds = 0;     // time away
  std::int64_t work_seconds = 0;     // time at the computer
  std::int64_t longest_seconds = 0;  // the longest work without a break taken or time away
  int eye_taken = 0;                 // eye breaks completed or ended with Done
  int eye_skipped = 0;
  bool operator==(const DaySummary&) const = default;
};

// The summary of the rows whose local day is `day`; `events` in the order they happened.
DaySummary summarize_day(const std::string& day, const std::vector<HistoryEvent>& events);

// One summary per day, `count` days up to and including `last_day`, oldest first.
std::vector<DaySummary> summarize_days(const std::string& last_day, int count,
                                       const std::vector<HistoryEvent>& events);

}  // namespace kelvora
