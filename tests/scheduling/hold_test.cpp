// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds (full screen, Do Not Disturb) and work hours, driven pass by pass with a fake busy signal,
// a fake clock that moves one second a pass, and interval 10 minutes: the break falls due at pass
// 600 and its notice at pass 570 when nothing holds it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scheduling/break_timer.h"
#include "settings/config.h"
#include "settings/snooze.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

struct Span {
  int first, last;  // passes, both included
  bool has(int pass) const { return first <= pass && pass <= last; }
};
// Stands for a signal that never lets go: its end, 2^30, lies far past the longest row's 5000
// passes. Its `last` also serves as the open end of a span that begins later.
constexpr Span ALWAYS{1, 1 << 30};

// The defaulted equality lets EXPECT_EQ compare whole lists of notices, so a missing, extra or
// mistimed one fails the row.
struct Notice {
  int pass;
  std::int64_t seconds_left;
  bool operator==(const Notice&) const = default;
};
void PrintTo(const Notice& n, std::ostream* os) {
  *os << "{pass " << n.pass << ", " << n.seconds_left << " s}";
}

constexpr const char* NOTICE_ON = R"({"interval": 10})";
// With the notice off there is nothing to give again after a hold, so a held break comes at the
// first free pass instead of 30 seconds later.
constexpr const char* NOTICE_OFF = R"({"interval": 10, "warn_before_break": false})";

// The members with defaults come last, so a row stops after `notices` unless it needs other
// settings, a meeting or an action.
struct Case {
  const char* name;
  int passes;
  std::vector<Span> busy;  // when the signal says "a full-screen window"
  std::vector<int> breaks;
  std::vector<Notice> notices;
  const char* settings = NOTICE_ON;
  std::vector<Span> meeting = {};
  // Run before the pass of that number, with the break the last notice named.
  std::function<void(BreakTimer&, int pass, std::uint64_t noticed_break)> act = {};
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class Holds : public testing::TestWithParam<Case> {
 protected:
  // Each row starts from a config that holds its own settings and nothing left by the row before.
  void SetUp() override {
    test::remove_config();
    save_config(Json::parse(GetParam().settings));
  }
};

// An empty list matches no pass, which is how a row without meetings or holds is written.
bool within(const std::vector<Span>& spans, int pass) {
  for (const Span& span : spans)
    if (span.has(pass)) return true;
  return false;
}

TEST_P(Holds, Rules) {
  const Case& c = GetParam();
  // The hooks capture this by reference, so the clock, the signals and the recorded results all
  // speak of the pass under way. It has to outlive the timer, hence its place before it.
  int pass_no = 0;
  std::vector<int> breaks;
  std::vector<Notice> notices;
  // Stays 0 until the first notice. Rows that postpone or start a break hand it back to the timer
  // to say which break they mean.
  std::uint64_t noticed_break = 0;
  BreakTimer timer({.start_break =
                        [&](const BreakRequest&) {
                          breaks.push_back(pass_no);
                          return true;
                        },
                    .sleep = [] {},
                    .in_meeting = [&] { return within(c.meeting, pass_no); },
                    .clock = [&] { return std::int64_t{pass_no}; },
                    .notice =
                        [&](std::int64_t left, std::uint64_t due_break) {
                          notices.push_back({pass_no, left});
                          noticed_break = due_break;
                        },
                    .busy = [&]() -> std::optional<std::string> {
                      if (within(c.busy, pass_no)) return "a full-screen window";
                      return std::nullopt;
                    }});
  std::int64_t count = 0;
  for (pass_no = 1; pass_no <= c.passes; ++pass_no) {
    // The action runs with `pass_no` already moved on, so its clock is that of the coming pass: a
    // postponement by 300 at pass 4181 brings the break at 4481 and its notice at 4451.
    if (c.act) c.act(timer, pass_no, noticed_break);
    timer.pass(count);
  }
  EXPECT_EQ(breaks, c.breaks);
  EXPECT_EQ(notices, c.notices);
  // The snooze row leaves its snooze in the config; clearing it here keeps it out of later tests.
  // The checks above are non-fatal, so this line is reached even when they fail.
  set_config("snooze_until", nullptr);
}

auto at_pass(int when, std::function<void(BreakTimer&, std::uint64_t)> what) {
  // Both values are captured by copy, since the table keeps the returned function long after this
  // call has ended.
  return [when, what](BreakTimer& timer, int pass, std::uint64_t noticed_break) {
    if (pass == when) what(timer, noticed_break);
  };
}

// A hold over passes 500 to 1000 catches the break due at 600: the notice comes at 1001, the break
// at 1031, and the next one 600 passes later, at 1631. The hour's limit runs from when the held
// thing fell due, not from the start of the signal: the notice from 570 to 4170, or with notices
// off the break from 600 to 4200. In the last row the meeting is met at 1001, once the hold is
// over, and adds 600, giving 1601.
INSTANTIATE_TEST_SUITE_P(
    Table, Holds,
    testing::Values(
        Case{"NothingBusyBreaksComeOnTime", 1200, {}, {600, 1200}, {{570, 30}, {1170, 30}}},
        Case{"DueWhileHeldComesAfterAFullNoticeAndTheCountRestartsAfterIt",
             1700,
             {{500, 1000}},
             {1031, 1631},
             {{1001, 30}, {1601, 30}}},
        Case{"NoticeOffTheBreakComesAtThePassAfterTheHold",
             1700,
             {{500, 1000}},
             {1001, 1601},
             {},
             NOTICE_OFF},
        Case{"ANoticeGivenBeforeTheHoldIsGivenAgainAfterIt",
             800,
             {{590, 700}},
             {731},
             {{570, 30}, {701, 30}}},
        Case{"AHoldEndingJustBeforeTheDueTimeStillGivesThirtySeconds",
             700,
             {{560, 590}},
             {621},
             {{591, 30}}},
        Case{"TheSwitchOffHoldsNothing",
             700,
             {ALWAYS},
             {600},
             {{570, 30}},
             R"({"interval": 10, "hold_when_busy": false})"},
        Case{"AHoldPastAnHourLetsTheNoticeAndTheBreakCome",
             5000,
             {ALWAYS},
             {570 + 3600 + 30},
             {{570 + 3600, 30}}},
        Case{"NoticeOffAHoldPastAnHourLetsTheBreakCome",
             5000,
             {ALWAYS},
             {600 + 3600},
             {},
             NOTICE_OFF},
        Case{"FiveMoreMinutesStillWorksAfterTheLongestHold",
             4600,
             {ALWAYS},
             {4481},
             {{4170, 30}, {4451, 30}},
             NOTICE_ON,
             {},
             at_pass(4181, [](BreakTimer& t, std::uint64_t due) { t.postpone(300, due); })},
        Case{"StartNowOnTheNoticeComesWhateverHolds",
             800,
             {{580, ALWAYS.last}},
             {700},
             {{570, 30}},
             NOTICE_ON,
             {},
             at_pass(700, [](BreakTimer& t, std::uint64_t due) { t.start_now(due); })},
        Case{"ASnoozeDuringAHoldDropsTheBreakAsAlways",
             1400,
             {ALWAYS},
             {},
             {},
             NOTICE_ON,
             {},
             at_pass(700, [](BreakTimer&, std::uint64_t) { snooze(60); })},
        Case{"AMeetingStillPutsTheBreakOffByTenMinutesOnceTheHoldEnds",
             1700,
             {{1, 1000}},
             {1601},
             {{1571, 30}},
             NOTICE_ON,
             {{1, 1500}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The count goes on through a hold, and the status tells why and since when.
TEST(HoldStatus, CountGoesOnAndTheStatusSaysWhy) {
  test::remove_config();
  set_config("interval", 10);
  const QDateTime start(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC);
  int pass_no = 0;
  BreakTimer timer({.start_break = [](const BreakRequest&) { return true; },
                    .sleep = [] {},
                    .in_meeting = [] { return false; },
                    .clock = [&] { return std::int64_t{pass_no}; },
                    .busy = [&]() -> std::optional<std::string> {
                      // The signal is on from the first pass, well before any break is due, so the
                      // checks below can tell being busy from holding a break.
                      if (pass_no <= 900) return "Do Not Disturb";
                      return std::nullopt;
                    },
                    .wall_clock = [&] { return start.addSecs(pass_no); }});
  std::int64_t count = 0;
  for (pass_no = 1; pass_no <= 10; ++pass_no) timer.pass(count);
  EXPECT_EQ(timer.status().phase, TimerStatus::Phase::counting);
  // Ten passes of 600 are counted although the signal is on; the phase is still `counting` because
  // no break is due yet.
  EXPECT_EQ(timer.status().seconds_to_break, 590);
  // Goes on from pass 11, where the loop above stopped, and leaves `pass_no` at 901, the first
  // pass without the signal.
  for (; pass_no <= 900; ++pass_no) timer.pass(count);
  EXPECT_EQ(count, 900);
  const TimerStatus held = timer.status();
  EXPECT_EQ(held.phase, TimerStatus::Phase::held);
  EXPECT_EQ(held.held_by, "Do Not Disturb");
  // The hold is dated from pass 600, when the break fell due, not from pass 1, when the signal
  // began.
  EXPECT_EQ(held.held_since, start.addSecs(600));
  timer.pass(count);
  EXPECT_EQ(timer.status().phase, TimerStatus::Phase::counting);
}

// Interval 10 minutes, hours Monday to Friday 09:00 to 17:30, a wall clock that moves one second
// a pass from `start`.
struct HoursRun {
  std::vector<QDateTime> breaks;
  std::vector<QDateTime> notices;
  TimerStatus status;
};
HoursRun run_in_hours(const QDateTime& start, int passes) {
  test::remove_config();
  save_config(
      Json::parse(R"({"interval": 10, "work_hours": {"days": ["mon","tue","wed","thu","fri"],
                             "from": "09:00", "to": "17:30"}})"));
  HoursRun run;
  int pass_no = 0;
  // One clock for the timer and for the recorded times, so a break is noted at the very time the
  // timer saw.
  const auto wall = [&] { return start.addSecs(pass_no); };
  BreakTimer timer({.start_break =
                        [&](const BreakRequest&) {
                          run.breaks.push_back(wall());
                          return true;
                        },
                    .sleep = [] {},
                    .in_meeting = [] { return false; },
                    .clock = [&] { return std::int64_t{pass_no}; },
                    .notice = [&](std::int64_t, std::uint64_t) { run.notices.push_back(wall()); },
                    .wall_clock = wall});
  std::int64_t count = 0;
  for (pass_no = 1; pass_no <= passes; ++pass_no) timer.pass(count);
  // The loop has left `pass_no` one past the last pass, so the wall clock now stands a second
  // later than at that pass.
  run.status = timer.status();
  return run;
}

QDateTime monday(int hour, int minute, int second = 0) {
  // 14 December 2026 is a Monday; UTC keeps the machine's time zone and clock changes out of the
  // results.
  return QDateTime(QDate(2026, 12, 14), QTime(hour, minute, second), Qt::UTC);
}

TEST(WorkHoursTimer, TheCountBeginsAtTheStartOfTheHoursAndStopsAtTheirEnd) {
  // The run lasts from 8:30 to 9:31. The half hour before 9:00 adds nothing to the count, or the
  // first break would come before 9:10.
  const HoursRun morning = run_in_hours(monday(8, 30), 61 * 60);
  EXPECT_EQ(morning.breaks, (std::vector{monday(9, 10), monday(9, 20), monday(9, 30)}));
  EXPECT_EQ(morning.notices.front(), monday(9, 9, 30));

  const HoursRun evening = run_in_hours(monday(17, 0), 40 * 60);
  // The third break would be due at 17:30 exactly, but the hours' end is not part of them. Its
  // notice, due at 17:29:30 and still within the hours, is not given either, hence two notices.
  EXPECT_EQ(evening.breaks, (std::vector{monday(17, 10), monday(17, 20)}));
  EXPECT_EQ(evening.notices.size(), 2u);
  EXPECT_EQ(evening.status.phase, TimerStatus::Phase::outside_work_hours);
  EXPECT_EQ(evening.status.work_resumes, monday(9, 0).addDays(1));
}

}  // namespace
}  // namespace kelvora
