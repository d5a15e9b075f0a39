// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A bad value in the settings file must never stop the timer: it gets the default instead.
#include "scheduling/break_settings.h"

#include <algorithm>
#include "log/categories.h"

#include "settings/setting_keys.h"

namespace kelvora {
namespace {

constexpr double MAX_MINUTES = 1e9;  // keeps seconds well inside 64 bits

// Rounding of seconds from 60 to 6e10, where a cast is exact enough, done inline: the tray reads
// its settings every second, and a libm call there keeps libm's pages in the idle tray.
std::int64_t rounded_up(double seconds) {
  const auto whole = static_cast<std::int64_t>(seconds);
  return whole + (static_cast<double>(whole) < seconds ? 1 : 0);
}

std::int64_t rounded(double seconds) {
  return static_cast<std::int64_t>(seconds + 0.5);
}

// The value in minutes when it is a number of at least 1, else the default (with a warning).
double minutes_or_default(const Json& value, const char* key, std::string* warning) {
  if (value.is_number() && value.get<double>() >= 1.0)
    return std::min(value.get<double>(), MAX_MINUTES);
  if (warning) *warning = bad_value_warning(setting(key), value);
  return setting_default(key).get<double>();
}

}  // namespace

std::int64_t interval_seconds(const Json& interval, std::string* warning) {
  // Rounded up: a pass count reaches a fractional interval at the next whole second.
  return rounded_up(minutes_or_default(interval, INTERVAL, warning) * 60);
}

std::int64_t break_seconds(const Json& break_duration, std::string* warning) {
  return rounded(minutes_or_default(break_duration, BREAK_DURATION, warning) * 60);
}

std::string break_buddy(const Json& buddy) {
  if (buddy.is_string() && !is_empty_value(buddy)) return buddy.get<std::string>();
  return "cat";
}

BreakRequest break_request(const Json& record) {
  std::string warning;
  const std::int64_t seconds = break_seconds(field(record, BREAK_DURATION), &warning);
  if (!warning.empty()) qCWarning(log_settings, "%s", warning.c_str());
  return {break_buddy(field(record, BUDDY)), seconds};
}

BreakRequest eye_break_request(const Json& record, std::int64_t seconds) {
  return {break_buddy(field(record, BUDDY)), seconds, BreakKind::eye_break};
}

}  // namespace kelvora
