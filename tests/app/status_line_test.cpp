// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The status line for each state of the timer, and which busy readings hold a break.
#include "app/status_line.h"

#include <gtest/gtest.h>

#include "app/hold_reason.h"

namespace kelvora {
namespace {

// Leaves the phase at its default, which the tables below expect to read as a running countdown.
TimerStatus counting(std::int64_t seconds) {
  TimerStatus status;
  status.seconds_to_break = seconds;
  return status;
}
TimerStatus held(const char* by, const QDateTime& since) {
  TimerStatus status;
  status.phase = TimerStatus::Phase::held;
  status.held_by = by;
  status.held_since = since;
  return status;
}
// An invalid date, as from a default QDateTime, means no known time to resume; the line then ends
// without "until".
TimerStatus outside(const QDateTime& resumes) {
  TimerStatus status;
  status.phase = TimerStatus::Phase::outside_work_hours;
  status.work_resumes = resumes;
  return status;
}

TimerStatus not_shown(std::int64_t retry_in) {
  TimerStatus status;
  status.phase = TimerStatus::Phase::not_shown;
  status.seconds_to_retry = retry_in;
  return status;
}

// The current time is passed in, so the clock times are fixed sums: 14:23:10 plus 720 s is
// 14:35:10, shown as 14:35, and 1090 s earlier is 14:05:00. Seconds are dropped from clock times,
// so 30 s ahead still shows 14:23. A time on another day gets its weekday in front.
TEST(StatusLine, SaysWhenTheNextBreakComesOrWhatHoldsIt) {
  const QDateTime now(QDate(2026, 12, 18), QTime(14, 23, 10), Qt::UTC);  // a Friday
  struct Case {
    TimerStatus status;
    const char* line;
  };
  const Case cases[] = {
      {counting(720), "next break in 12 min (14:35)"},
      {counting(30), "next break in 30 s (14:23)"},
      {held("a full-screen window", now.addSecs(-1090)), "held: a full-screen window since 14:05"},
      {held("Do Not Disturb", now.addDays(-1)), "held: Do Not Disturb since Thu 14:23"},
      {outside(QDateTime(QDate(2026, 12, 21), QTime(9, 0), Qt::UTC)),
       "outside work hours until Mon 09:00"},
      {outside(QDateTime()), "outside work hours"},
      // The break could not be shown: it is due now, not an interval away.
      {not_shown(45), "break due, not shown: trying again in 45 s (14:23)"},
      {not_shown(600), "break due, not shown: trying again in 10 min (14:33)"},
  };
  for (const Case& c : cases) EXPECT_EQ(status_line(c.status, now), c.line);
}

TEST(StatusLine, EndsWithTheComingEyeBreakWhileEyeBreaksAreOn) {
  const QDateTime now(QDate(2026, 12, 18), QTime(14, 23, 10), Qt::UTC);
  const auto with_eye = [](TimerStatus status, std::int64_t eye) {
    status.seconds_to_eye_break = eye;
    return status;
  };
  struct Case {
    TimerStatus status;
    const char* line;
  };
  // 230 s is 3 min 50 s and must read as 4 min, not be cut to 3; 45 s stays in seconds, while 60 s
  // already reads as 1 min. The eye break is added to a held line too, and left out when its
  // seconds were never set.
  const Case cases[] = {
      {with_eye(counting(720), 230), "next break in 12 min (14:35); eye break in 4 min"},
      {with_eye(counting(720), 45), "next break in 12 min (14:35); eye break in 45 s"},
      {with_eye(held("Do Not Disturb", now), 60),
       "held: Do Not Disturb since 14:23; eye break in 1 min"},
      {counting(720), "next break in 12 min (14:35)"},
  };
  for (const Case& c : cases) EXPECT_EQ(status_line(c.status, now), c.line);
}

TEST(HoldReason, OnlyAKnownBusyReadingHolds) {
  EXPECT_EQ(hold_reason(BusyReason::fullscreen), "a full-screen window");
  EXPECT_EQ(hold_reason(BusyReason::do_not_disturb), "Do Not Disturb");
  // Only the presence of a text is checked here, so its wording may change freely.
  EXPECT_TRUE(hold_reason(BusyReason::system_busy));
  EXPECT_EQ(hold_reason(BusyReason::none), std::nullopt);
  EXPECT_EQ(hold_reason(std::nullopt), std::nullopt);  // no signal answered
  // A value outside the named reasons must not hold a break.
  EXPECT_EQ(hold_reason(static_cast<BusyReason>(42)), std::nullopt);
}

}  // namespace
}  // namespace kelvora
