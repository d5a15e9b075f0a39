// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Naive local date-times: the deadline is what the wall clock will show, with no zone attached.
#include "settings/local_time.h"

#include <QDateTime>
#include <chrono>
#include <cstdio>

namespace kelvora {
namespace {

using namespace std::chrono;

using Micros = duration<std::int64_t, std::micro>;

// Field-wise time as a count on a naive (zone-less) time line.
Micros to_count(const LocalDateTime& t) {
  // The fields must already form a real date, as parse_local checks: the conversion to days does
  // no checking of its own.
  const sys_days date =
      year{t.year} / month{static_cast<unsigned>(t.month)} / day{static_cast<unsigned>(t.day)};
  return duration_cast<Micros>(date.time_since_epoch()) + hours{t.hour} + minutes{t.minute} +
         seconds{t.second} + Micros{t.microsecond};
}

LocalDateTime from_count(Micros count) {
  // Rounds down rather than towards zero, so times before 1970 work: a count of -1 belongs to
  // 1969-12-31 and leaves 23:59:59.999999 as its time of day.
  const sys_days date{floor<days>(count)};
  const year_month_day ymd{date};
  const hh_mm_ss<Micros> tod{count - duration_cast<Micros>(date.time_since_epoch())};
  return LocalDateTime{static_cast<int>(ymd.year()),
                       static_cast<int>(static_cast<unsigned>(ymd.month())),
                       static_cast<int>(static_cast<unsigned>(ymd.day())),
                       static_cast<int>(tod.hours().count()),
                       static_cast<int>(tod.minutes().count()),
                       static_cast<int>(tod.seconds().count()),
                       static_cast<int>(tod.subseconds().count())};
}

// Reads exactly `n` digits at `pos`.
bool read_digits(std::string_view s, std::size_t pos, std::size_t n, int& out) {
  // The length is tested first, so callers may pass a position past the end. `out` changes only on
  // success.
  if (pos + n > s.size()) return false;
  int v = 0;
  for (std::size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  out = v;
  return true;
}

}  // namespace

LocalDateTime local_now() {
  // The clock is read once and split, so seconds and microseconds belong to the same instant.
  // Rounding down keeps the remainder within 0 to 999999.
  const auto now = time_point_cast<Micros>(system_clock::now());
  const auto secs = floor<seconds>(now);
  const QDateTime local = QDateTime::fromSecsSinceEpoch(secs.time_since_epoch().count());
  const QDate d = local.date();
  const QTime t = local.time();
  return LocalDateTime{d.year(),
                       d.month(),
                       d.day(),
                       t.hour(),
                       t.minute(),
                       t.second(),
                       static_cast<int>((now - secs).count())};
}

// Going through one count makes carries fall out by themselves: 2024-12-31T23:50 plus 30 gives
// 2025-01-01T00:20. Daylight-saving shifts are not considered, and a negative number goes back.
LocalDateTime add_minutes(const LocalDateTime& t, std::int64_t minutes_to_add) {
  return from_count(to_count(t) + duration_cast<Micros>(minutes{minutes_to_add}));
}

std::string format_local(const LocalDateTime& t) {
  char buf[40];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                        t.hour, t.minute, t.second);
  // Padded to six digits, so 5 microseconds are written ".000005" and parse_local reads the same
  // value back.
  if (t.microsecond != 0)
    n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), ".%06d", t.microsecond);
  return std::string(buf, static_cast<std::size_t>(n));
}

std::optional<LocalDateTime> parse_local(std::string_view s) {
  LocalDateTime t;
  // The order of these tests matters: the size is known to be at least 10 before s[4] and s[7] are
  // looked at.
  if (!read_digits(s, 0, 4, t.year) || s.size() < 10 || s[4] != '-' ||
      !read_digits(s, 5, 2, t.month) || s[7] != '-' || !read_digits(s, 8, 2, t.day))
    return std::nullopt;
  const year_month_day ymd{year{t.year}, month{static_cast<unsigned>(t.month)},
                           day{static_cast<unsigned>(t.day)}};
  // Refuses dates the calendar lacks, such as 2023-02-29, before any arithmetic can see them.
  if (t.year < 1 || !ymd.ok()) return std::nullopt;
  if (s.size() == 10) return t;

  if (s[10] != 'T' && s[10] != ' ') return std::nullopt;
  // As with the date, the size test precedes the look at s[13].
  if (!read_digits(s, 11, 2, t.hour) || s.size() < 16 || s[13] != ':' ||
      !read_digits(s, 14, 2, t.minute))
    return std::nullopt;
  std::size_t pos = 16;
  if (pos < s.size() && s[pos] == ':') {
    if (!read_digits(s, pos + 1, 2, t.second)) return std::nullopt;
    pos += 3;
    if (pos < s.size() && (s[pos] == '.' || s[pos] == ',')) {
      std::size_t digits = 0;
      int frac = 0;
      // Reads up to seven digits, one more than allowed, so that a longer fraction is noticed and
      // refused rather than cut. Stopping there also keeps `frac` within an int.
      while (pos + 1 + digits < s.size() && digits < 7 && s[pos + 1 + digits] >= '0' &&
             s[pos + 1 + digits] <= '9') {
        frac = frac * 10 + (s[pos + 1 + digits] - '0');
        ++digits;
      }
      if (digits < 1 || digits > 6) return std::nullopt;
      // Scales the fraction to microseconds: ".5" is read as 5 and multiplied by ten five times,
      // giving 500000.
      for (std::size_t i = digits; i < 6; ++i) frac *= 10;
      t.microsecond = frac;
      pos += 1 + digits;
    }
  }
  // Whatever is left (a "Z", a UTC offset, stray text) means this is no local deadline.
  if (pos != s.size()) return std::nullopt;
  // Two digits can hold up to 99, so the ranges are checked here; 24:00 and a leap second's :60
  // are both refused.
  if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
  return t;
}

}  // namespace kelvora
