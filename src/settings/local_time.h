// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Local wall-clock date-times to the microsecond, with no time zone, and their ISO 8601 text.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvora {

// A naive local date-time: what the wall clock shows, compared and added field-wise.
struct LocalDateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, microsecond = 0;
  auto operator<=>(const LocalDateTime&) const = default;
};

// The local wall clock now, to the microsecond.
LocalDateTime local_now();

// Wall-clock arithmetic: 23:50 + 30 minutes is 00:20 of the next day.
LocalDateTime add_minutes(const LocalDateTime& t, std::int64_t minutes);

// "YYYY-MM-DDTHH:MM:SS", then ".ffffff" only when the microseconds are not zero.
std::string format_local(const LocalDateTime& t);

// Accepts "YYYY-MM-DD" (midnight), and "YYYY-MM-DD" + "T" or " " + "HH:MM", "HH:MM:SS" or
// "HH:MM:SS.f" with 1 to 6 fraction digits. A zone designator or UTC offset is refused.
std::optional<LocalDateTime> parse_local(std::string_view text);

}  // namespace kelvora
