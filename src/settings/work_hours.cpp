// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stretches are worked out as instants from the wall-clock times, so a clock change inside one
// never makes it stop and start again.
#include "settings/work_hours.h"

#include <QTimeZone>
#include <algorithm>
#include <cstdio>

namespace kelvora {
namespace {

constexpr int MINUTES_PER_DAY = 24 * 60;
// Longer than any clock change: how far a skipped start looks for the first minute that exists.
constexpr int LONGEST_JUMP_MINUTES = 180;

QDateTime wall_time(const QDate& date, int minutes, const QDateTime& like) {
  const QTime time(minutes / 60, minutes % 60);
  if (like.timeSpec() == Qt::TimeZone) return QDateTime(date, time, like.timeZone());
  return QDateTime(date, time, like.timeSpec(), like.offsetFromUtc());
}

// The first instant at which the wall clock of `like`'s zone shows `minutes` on `date`, or, when
// the clock jumps over it, the first minute after it that exists.
QDateTime first_instant(const QDate& date, int minutes, const QDateTime& like) {
  for (int later = 0; later <= LONGEST_JUMP_MINUTES; ++later) {
    const int total = minutes + later;
    const QDateTime t =
        wall_time(date.addDays(total / MINUTES_PER_DAY), total % MINUTES_PER_DAY, like);
    if (!t.isValid()) continue;
    // A time the autumn change shows twice: the first showing.
    const QDateTime hour_before = t.addSecs(-3600);
    if (hour_before.date() == t.date() && hour_before.time() == t.time()) return hour_before;
    return t;
  }
  return wall_time(date, minutes, like);  // no zone skips three hours; not reached
}

bool day_chosen(const WorkHours& hours, const QDate& date) {
  return hours.days[static_cast<std::size_t>(date.dayOfWeek() - 1)];
}

struct Stretch {
  QDateTime start, end;
};

// The stretch that starts on `date`, whether or not the day is chosen.
Stretch stretch_of(const WorkHours& hours, const QDate& date, const QDateTime& like) {
  const QDate end_date = hours.to > hours.from ? date : date.addDays(1);
  return {first_instant(date, hours.from, like), first_instant(end_date, hours.to, like)};
}

std::string bad_value(const Json& value, const char* why) {
  return bad_value_warning(setting(WORK_HOURS), value, why);
}

}  // namespace

std::optional<int> parse_clock_time(std::string_view text) {
  if (text.size() != 5 || text[2] != ':') return std::nullopt;
  for (const std::size_t i : {0u, 1u, 3u, 4u})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  const int hour = (text[0] - '0') * 10 + (text[1] - '0');
  const int minute = (text[3] - '0') * 10 + (text[4] - '0');
  if (hour > 23 || minute > 59) return std::nullopt;
  return hour * 60 + minute;
}

std::string clock_time_text(int minutes) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", (minutes / 60) % 24, minutes % 60);
  return text;
}

std::optional<WorkHours> read_work_hours(const Json& record, std::string* warning) {
  const auto found = record.find(WORK_HOURS);
  if (found == record.end() || found->is_null()) return std::nullopt;
  const Json& value = *found;
  const auto fail = [&](const char* why) -> std::optional<WorkHours> {
    if (warning) *warning = bad_value(value, why);
    return std::nullopt;
  };
  if (!value.is_object()) return fail("is not an object");
  WorkHours hours;
  const auto days = value.find("days");
  if (days == value.end() || !days->is_array() || days->empty()) return fail("has no list of days");
  for (const Json& day : *days) {
    const auto known = std::find_if(WORK_DAYS.begin(), WORK_DAYS.end(), [&](const char* name) {
      return day.is_string() && day.get<std::string>() == name;
    });
    if (known == WORK_DAYS.end()) return fail("names a day that is not mon to sun");
    hours.days[static_cast<std::size_t>(known - WORK_DAYS.begin())] = true;
  }
  for (const auto& [key, target] : {std::pair{"from", &hours.from}, std::pair{"to", &hours.to}}) {
    const auto time = value.find(key);
    const std::optional<int> minutes = time != value.end() && time->is_string()
                                           ? parse_clock_time(time->get<std::string>())
                                           : std::nullopt;
    if (!minutes) return fail("has a from or to that is not HH:MM");
    *target = *minutes;
  }
  if (const auto on = value.find("on"); on != value.end()) {
    if (!on->is_boolean()) return fail("has an on that is not true or false");
    hours.on = on->get<bool>();
  }
  return hours;
}

Json work_hours_json(const WorkHours& hours) {
  Json value = Json::object();
  Json days = Json::array();
  for (std::size_t i = 0; i < WORK_DAYS.size(); ++i)
    if (hours.days[i]) days.push_back(WORK_DAYS[i]);
  value["days"] = days;
  value["from"] = clock_time_text(hours.from);
  value["to"] = clock_time_text(hours.to);
  if (!hours.on) value["on"] = false;
  return value;
}

bool within_work_hours(const WorkHours& hours, const QDateTime& now) {
  // Only a stretch that started today or yesterday can reach now.
  for (const int back : {0, 1}) {
    const QDate date = now.date().addDays(-back);
    if (!day_chosen(hours, date)) continue;
    const Stretch stretch = stretch_of(hours, date, now);
    if (stretch.start <= now && now < stretch.end) return true;
  }
  return false;
}

std::optional<QDateTime> next_work_start(const WorkHours& hours, const QDateTime& now) {
  for (int ahead = 0; ahead <= 7; ++ahead) {
    const QDate date = now.date().addDays(ahead);
    if (!day_chosen(hours, date)) continue;
    const QDateTime start = stretch_of(hours, date, now).start;
    if (start > now) return start;
  }
  return std::nullopt;
}

}  // namespace kelvora
