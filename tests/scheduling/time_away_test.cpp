// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Time away from the computer and the notice before a break, driven pass by pass with a fake
// session (idle time, lock) and a fake clock. Interval 10 minutes, break 2 minutes: time away
// starts at 300 seconds without input.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scheduling/break_timer.h"
#include "settings/config.h"
#include "settings/snooze.h"
#include "settings/switches.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

// No activity reading at all, which differs from a reading of zero idle seconds; the table expects
// the same breaks and notices from both.
constexpr std::optional<Activity> NO_SOURCE = std::nullopt;
constexpr std::optional<Activity> at_desk(std::int64_t idle = 0) {
  return Activity{idle, false};
}
// Idle time stays at 0 here, so a case that uses it can only pass through the lock flag, not
// through the idle threshold.
constexpr std::optional<Activity> LOCKED = Activity{0, true};

// A stretch of passes with the session in one state; `clock_step` is how far the session clock
// moves at each pass (1 while awake; more for a pass that spans a sleep).
struct Stretch {
  int passes;
  std::optional<Activity> activity = at_desk();
  std::int64_t clock_step = 1;
  // Called before the stretch with the due break of the latest notice.
  std::function<void(BreakTimer&, std::uint64_t noticed)> before = {};
};

// One call of the notice hook: the pass it came in and the seconds then left, such as pass 570
// with 30 left of a 600-second interval. The equality operator lets whole vectors be compared.
struct Notice {
  int pass;
  std::int64_t seconds_left;
  bool operator==(const Notice&) const = default;
};
// gtest finds this by argument-dependent lookup, so a failed comparison shows readable pairs; it
// must stay in the namespace of Notice.
void PrintTo(const Notice& n, std::ostream* os) {
  *os << "{pass " << n.pass << ", " << n.seconds_left << " s}";
}

struct Case {
  const char* name;
  std::vector<Stretch> stretches;
  std::vector<int> breaks;  // pass numbers, 1-based, that started a break
  // Left empty, this still asserts something: the case then expects no notice at all.
  std::vector<Notice> notices = {};
  const char* settings = R"({"interval": 10, "break_duration": 2})";
};

class TimeAway : public testing::TestWithParam<Case> {
 protected:
  // Runs before the test body builds its timer, so the timer meets the case's settings and no
  // config file left by an earlier test.
  void SetUp() override {
    test::remove_config();
    save_config(Json::parse(GetParam().settings));
  }
};

// Plays the stretches in order against one timer and one running count, noting the pass number
// whenever a hook fires, then compares both lists in full, so an extra break or notice fails as
// surely as a missing one.
TEST_P(TimeAway, Rules) {
  const Case& c = GetParam();
  std::optional<Activity> activity;
  std::int64_t clock = 1000;
  std::int64_t clock_step = 1;
  int pass_no = 0;
  std::vector<int> breaks;
  std::vector<Notice> notices;
  // Stays 0 until the first notice arrives; a stretch that answers a notice must therefore come
  // after the pass that gave it.
  std::uint64_t noticed = 0;
  BreakTimer timer({.start_break =
                        [&](const BreakRequest&) {
                          breaks.push_back(pass_no);
                          return true;
                        },
                    .sleep = [] {},
                    .in_meeting = [] { return false; },
                    .activity = [&] { return activity; },
                    .clock = [&] { return clock += clock_step; },
                    .notice =
                        [&](std::int64_t left, std::uint64_t due_break) {
                          notices.push_back({pass_no, left});
                          noticed = due_break;
                        }});
  std::int64_t count = 0;
  for (const Stretch& stretch : c.stretches) {
    activity = stretch.activity;
    // Runs between two passes, so its effect shows at the next one: start_now called after pass
    // 575 gives a break at 576.
    if (stretch.before) stretch.before(timer, noticed);
    for (int i = 0; i < stretch.passes; ++i) {
      // Raised before the pass so that the hooks, which fire inside it, record 1-based numbers.
      ++pass_no;
      // The stretch's step applies to its first pass alone. {601, at_desk(), 301} is one jump of
      // 301 seconds, then 600 plain passes: the count restarts at pass 501 and the break comes at
      // 1101.
      clock_step = i == 0 ? stretch.clock_step : 1;
      timer.pass(count);
    }
  }
  EXPECT_EQ(breaks, c.breaks);
  EXPECT_EQ(notices, c.notices);
}

void start_now(BreakTimer& t, std::uint64_t noticed) {
  t.start_now(noticed);
}
// Answered after pass 575, the 300 seconds run from pass 576, so the break is expected at 876 and
// its new notice 30 seconds earlier, at 846.
void five_more_minutes(BreakTimer& t, std::uint64_t noticed) {
  t.postpone(300, noticed);
}

// Expected passes follow from where the count restarts. Idle time of 300 through pass 500 gives a
// break at 500 + 600 = 1100. A 350-second lock from pass 501 passes the threshold and gives 850 +
// 600 = 1450, while a 20-second lock merely holds the break due at 600 until pass 611. The edges
// differ: 300 idle seconds are time away, but a sleep needs 301.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeAway,
    testing::Values(
        Case{"AtTheDeskBreaksComeOnTime", {{1200}}, {600, 1200}, {{570, 30}, {1170, 30}}},
        Case{"NoSourceCountsAsBefore", {{1200, NO_SOURCE}}, {600, 1200}, {{570, 30}, {1170, 30}}},
        Case{"IdleJustUnderTheThresholdChangesNothing",
             {{100}, {500, at_desk(299)}},
             {600},
             {{570, 30}}},
        Case{"IdleAtTheThresholdRestartsTheCountUntilInputReturns",
             {{100}, {400, at_desk(300)}, {600}},
             {1100},
             {{1070, 30}}},
        Case{"ABreakFallingDueWhileAwayIsNotShown", {{590}, {100, at_desk(3000)}}, {}, {{570, 30}}},
        Case{"ABreakLongerThanFiveMinutesSetsTheThreshold",
             {{100}, {400, at_desk(400)}, {100, at_desk(600)}, {600}},
             {1200},
             {{1170, 30}},
             R"({"interval": 10, "break_duration": 10})"},
        Case{"SleepLongerThanTheThresholdRestartsTheCount",
             {{500}, {601, at_desk(), 301}},
             {1101},
             {{1071, 30}}},
        Case{"SleepUpToTheThresholdChangesNothing",
             {{500}, {100, at_desk(), 300}},
             {600},
             {{570, 30}}},
        Case{"AClockThatStepsBackFiresNothingAndRestartsNothing",
             {{500}, {100, at_desk(), -7200}},
             {600},
             {{570, 30}}},
        Case{"ALockedScreenIsTimeAwayByItsLength",
             {{500}, {350, LOCKED}, {600}},
             {1450},
             {{570, 30}, {1420, 30}}},
        Case{"AShortLockHoldsTheBreakUntilTheUnlock",
             {{590}, {20, LOCKED}, {10}},
             {611},
             {{570, 30}}},
        Case{"NoBreakOverALockedScreenEvenWithTimeAwayOff",
             {{599}, {20, LOCKED}, {1}},
             {620},
             {{570, 30}},
             R"({"interval": 10, "break_duration": 2, "count_time_away": false})"},
        Case{"TimeAwayOffIgnoresIdleAndSleep",
             {{100}, {400, at_desk(3000)}, {100, at_desk(), 5000}},
             {600},
             {{570, 30}},
             R"({"interval": 10, "break_duration": 2, "count_time_away": false})"},
        Case{"NoticeOffShowsNothing",
             {{600}},
             {600},
             {},
             R"({"interval": 10, "break_duration": 2, "warn_before_break": false})"},
        Case{"NoticeAtOnceWhenLessIsLeft",
             {{100},
              {10, at_desk(), 1, [](BreakTimer&, std::uint64_t) { set_config("interval", 1.75); }}},
             {105},
             {{101, 4}}},
        Case{"StartNowStartsTheBreakAtTheNextPass",
             {{575}, {10, at_desk(), 1, start_now}},
             {576},
             {{570, 30}}},
        Case{"FiveMoreMinutesPutsTheBreakOffAndWarnsAgain",
             {{575}, {400, at_desk(), 1, five_more_minutes}},
             {876},
             {{570, 30}, {846, 30}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(TimeAwayNotice, NoNoticeForASnoozedOrMeetingHeldBreak) {
  test::remove_config();
  set_config("interval", 10);
  for (const bool snoozed : {true, false}) {
    // Clears the snooze of the first round, which would otherwise still hold the break in the
    // second and hide whether the meeting alone stops the notice.
    set_config("snooze_until", nullptr);
    if (snoozed) snooze(60);
    int notices = 0;
    BreakTimer timer({.start_break = [](const BreakRequest&) { return true; },
                      .sleep = [] {},
                      .in_meeting = [snoozed] { return !snoozed; },
                      .notice = [&](std::int64_t, std::uint64_t) { ++notices; }});
    std::int64_t count = 0;
    // Runs to the due point at 600, well past pass 570, where an unhindered break would have been
    // announced.
    for (int i = 0; i < 600; ++i) timer.pass(count);
    EXPECT_EQ(notices, 0) << (snoozed ? "snoozed" : "in a meeting");
  }
}

// The notice belongs to one due break. Whatever restarts the count takes it away, and an answer
// to it that comes after the restart (the user was slow, or the answer crossed the withdrawal)
// changes nothing.
struct Session {
  // The defaults describe someone at the desk and in no call; the test assigns a fresh Session to
  // return to that state.
  std::optional<Activity> activity = at_desk();
  bool meeting = false;
};
struct Restart {
  const char* name;
  // Sets things up so that the coming passes restart the count.
  std::function<void(BreakTimer&, Session&, std::uint64_t noticed)> apply;
};

class NoticeOfOneDueBreak : public testing::TestWithParam<Restart> {
 protected:
  void SetUp() override {
    test::remove_config();
    set_config("interval", 10);
  }
};

// Gets a notice, lets the case restart the count, then sends both possible answers with the old
// number and checks that the next pass is a plain one.
TEST_P(NoticeOfOneDueBreak, ARestartWithdrawsItAndVoidsItsAnswers) {
  Session session;
  std::int64_t clock = 0;
  int breaks = 0;
  int withdrawn = 0;
  std::uint64_t noticed = 0;
  BreakTimer timer({.start_break =
                        [&](const BreakRequest&) {
                          ++breaks;
                          return true;
                        },
                    .sleep = [] {},
                    .in_meeting = [&] { return session.meeting; },
                    .activity = [&] { return session.activity; },
                    .clock = [&] { return ++clock; },
                    .notice = [&](std::int64_t, std::uint64_t due_break) { noticed = due_break; },
                    .withdraw_notice = [&] { ++withdrawn; }});
  // The timer changes count through the reference it is given, so the loop ends right after the
  // pass that brings it to 570, when the notice is due with 30 seconds left.
  std::int64_t count = 0;
  while (count < 570) timer.pass(count);
  ASSERT_NE(noticed, 0u);
  // Copied because the hook overwrites noticed whenever another notice is given.
  const std::uint64_t old_notice = noticed;

  GetParam().apply(timer, session, old_notice);
  // A falling count marks the restart. The limit keeps a restart that never comes from looping
  // forever, yet leaves room for the slowest case, a lock that must last 300 seconds.
  for (int pass = 0; pass < 1000; ++pass) {
    const std::int64_t before = count;
    timer.pass(count);
    if (count < before) break;
  }
  EXPECT_EQ(withdrawn, 1);
  // Ends whatever the case set up; if the user were still away or snoozed, that could hold the
  // count or a break back and mask the effect of a late answer.
  session = Session{};
  set_config("snooze_until", nullptr);
  // Compared with this tally rather than zero, since TheBreakItself has already started one break.
  const int breaks_so_far = breaks;

  timer.start_now(old_notice);
  timer.postpone(300, old_notice);
  const std::int64_t restarted_at = count;
  timer.pass(count);
  // Growth by exactly one shows that neither answer took hold: an accepted postponement would have
  // moved the count, and an accepted start would have begun a break.
  EXPECT_EQ(count, restarted_at + 1);
  EXPECT_EQ(breaks, breaks_so_far);
  EXPECT_EQ(withdrawn, 1);
}

// FiveMoreMinutesAnsweredTwice uses the notice's number while it is still valid, so the test's own
// postpone is the repeat that must be ignored. TheBreakItself changes nothing and lets the
// remaining 30 passes bring the break.
INSTANTIATE_TEST_SUITE_P(
    Table, NoticeOfOneDueBreak,
    testing::Values(
        Restart{"Reset", [](BreakTimer& t, Session&, std::uint64_t) { t.reset(); }},
        Restart{"TimeAway",
                [](BreakTimer&, Session& s, std::uint64_t) { s.activity = at_desk(300); }},
        Restart{"LongLock", [](BreakTimer&, Session& s, std::uint64_t) { s.activity = LOCKED; }},
        Restart{"MeetingHold", [](BreakTimer&, Session& s, std::uint64_t) { s.meeting = true; }},
        Restart{"Snooze", [](BreakTimer&, Session&, std::uint64_t) { snooze(60); }},
        Restart{"FiveMoreMinutesAnsweredTwice",
                [](BreakTimer& t, Session&, std::uint64_t noticed) { t.postpone(300, noticed); }},
        Restart{"TheBreakItself", [](BreakTimer&, Session&, std::uint64_t) {}}),
    [](const testing::TestParamInfo<Restart>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvora
