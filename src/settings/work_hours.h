// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Work hours: the days and times of day in which breaks are counted at all. Outside them the
// program neither counts nor reminds.
#pragma once

#include <QDateTime>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "settings/config.h"
#include "settings/setting_keys.h"

namespace kelvora {

// The stored day names, Monday first, as QDate::dayOfWeek counts (1 = Monday).
inline constexpr std::array<const char*, 7> WORK_DAYS = {"mon", "tue", "wed", "thu",
                                                         "fri", "sat", "sun"};

struct WorkHours {
  std::array<bool, 7> days{};  // Monday first
  int from = 9 * 60;           // minutes after midnight, local wall clock
  int to = 17 * 60 + 30;       // earlier than `from`: the next day's; equal: a whole 24 hours
  bool on = true;              // off keeps the chosen hours without using them
  bool operator==(const WorkHours&) const = default;
};

// "HH:MM" (two digits each, 24-hour) as minutes after midnight, and back.
std::optional<int> parse_clock_time(std::string_view text);
std::string clock_time_text(int minutes);

// The stored hours: nullopt for absent or null, and for a bad value, which `warning` (if given)
// then names in one line. Such hours mean any time, so breaks still come.
std::optional<WorkHours> read_work_hours(const Json& record, std::string* warning = nullptr);
// The stored form: {"days": [...], "from": "HH:MM", "to": "HH:MM"}, plus "on": false when off.
Json work_hours_json(const WorkHours& hours);

// Whether `now` lies in the hours, read in `now`'s own zone (local time for the wall clock). A
// stretch that crosses midnight belongs to the day on which it starts; a start the spring jump
// skips begins at the first minute that exists. `on` is not looked at.
bool within_work_hours(const WorkHours& hours, const QDateTime& now);
// When the next stretch of the hours begins after `now`; nullopt when no day is chosen.
std::optional<QDateTime> next_work_start(const WorkHours& hours, const QDateTime& now);

}  // namespace kelvora
