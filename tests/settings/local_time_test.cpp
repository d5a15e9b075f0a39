// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Deadline text: formatting, wall-clock arithmetic and the accepted ISO 8601 forms.
#include <gtest/gtest.h>

#include "settings/local_time.h"

namespace kelvora {
namespace {

TEST(LocalTime, FormatShowsMicrosecondsOnlyWhenNotZero) {
  // The last field counts microseconds and is padded to six digits, so 120 reads .000120; unpadded
  // it would read back as 120000. The year is padded to four digits in the same way.
  EXPECT_EQ(format_local({2026, 3, 9, 14, 35, 9, 120}), "2026-03-09T14:35:09.000120");
  EXPECT_EQ(format_local({2026, 3, 9, 14, 35, 9, 0}), "2026-03-09T14:35:09");
  EXPECT_EQ(format_local({33, 1, 2, 3, 4, 5, 999999}), "0033-01-02T03:04:05.999999");
}

TEST(LocalTime, AddMinutesRollsOverDaysMonthsYearsAndLeapDays) {
  struct Case {
    LocalDateTime from;
    int minutes;
    LocalDateTime to;
  };
  // 23:50 plus 30 minutes is 00:20 the next day, with the 7 microseconds carried along. 2028 is a
  // leap year, so an hour after 23:00 on 28 February is the 29th; in 2027 it is 1 March.
  const Case cases[] = {
      {{2026, 12, 15, 23, 50, 0, 7}, 30, {2026, 12, 16, 0, 20, 0, 7}},
      {{2026, 12, 31, 23, 45, 1, 0}, 120, {2027, 1, 1, 1, 45, 1, 0}},
      {{2028, 2, 28, 23, 0, 0, 0}, 60, {2028, 2, 29, 0, 0, 0, 0}},
      {{2027, 2, 28, 23, 0, 0, 0}, 60, {2027, 3, 1, 0, 0, 0, 0}},
      {{2026, 3, 29, 1, 30, 0, 0}, 60, {2026, 3, 29, 2, 30, 0, 0}},  // no zone: no DST jump
  };
  for (const auto& c : cases)
    EXPECT_EQ(add_minutes(c.from, c.minutes), c.to) << format_local(c.from);
}

TEST(LocalTime, ParsesWhatFormatWritesAndTheOtherLocalForms) {
  const LocalDateTime t{2026, 12, 15, 14, 5, 9, 120};
  // The 120 microseconds make this round trip depend on the leading zeros of the fraction.
  EXPECT_EQ(parse_local(format_local(t)), t);
  // Parts left out read as zero, and a space may stand for the T. Fraction digits count from the
  // left: .5 is 500000 microseconds and .123 is 123000.
  const std::pair<const char*, LocalDateTime> ok[] = {
      {"2026-12-15", {2026, 12, 15, 0, 0, 0, 0}},
      {"2026-12-15T14:05", {2026, 12, 15, 14, 5, 0, 0}},
      {"2026-12-15 14:05:09", {2026, 12, 15, 14, 5, 9, 0}},
      {"2026-12-15T14:05:09.5", {2026, 12, 15, 14, 5, 9, 500000}},
      {"2026-12-15T14:05:09.123", {2026, 12, 15, 14, 5, 9, 123000}},
      {"2026-12-15T14:05:09.000001", {2026, 12, 15, 14, 5, 9, 1}},
      {"2024-02-29T23:59:59", {2024, 2, 29, 23, 59, 59, 0}},
  };
  for (const auto& [text, want] : ok) EXPECT_EQ(parse_local(text), want) << text;
}

TEST(LocalTime, RefusesZonesOffsetsAndMalformedText) {
  // Nothing is rounded, trimmed or rolled over: a seventh fraction digit, a space at either end,
  // hour 24 and 29 February in a common year are all refused. A zone is refused even after a bare
  // date, because the result has no field to keep it in.
  for (const char* text : {"",
                           "soon",
                           "2026-12-15Z",
                           "2026-12-15T14:05:09Z",
                           "2026-12-15T14:05:09+01:00",
                           "2026-12-15T14:05:09.123456-05:00",
                           "2026-12-15T14:05:09.1234567",
                           "2026-12-15T14:05:09.",
                           "2026-13-01",
                           "2027-02-29",
                           "2026-12-32",
                           "2026-12-15T24:00",
                           "2026-12-15T12:60",
                           "2026-12-15T12:00:60",
                           "2026-12-15T",
                           "2026-12-15T1:05",
                           "26-12-15",
                           "2026/12/15",
                           "0000-01-01",
                           "2026-12-15T14:05:09 ",
                           " 2026-12-15"})
    EXPECT_FALSE(parse_local(text).has_value()) << text;
}

}  // namespace
}  // namespace kelvora
