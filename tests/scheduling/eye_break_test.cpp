// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Eye breaks beside the long break, driven pass by pass with fake hooks and a clock that moves one
// second a pass. Most rows use eye breaks every 2 minutes and a long break of 2 minutes every 4.5
// minutes (270 s): an eye break at 120; the one due at 240 lies within half its interval of the
// long break at 270 and is dropped; the eye count starts again as the long break's screen ends,
// at 390.
#include <gtest/gtest.h>

#include <QDateTime>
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

constexpr const char* EYE_2_LONG_4_5 =
    R"({"interval": 4.5, "eye_breaks": {"every": 2, "seconds": 20}})";

struct Span {
  int first, last;  // passes, both included
  bool has(int pass) const { return first <= pass && pass <= last; }
};

struct Case {
  const char* name;
  int passes;
  std::vector<int> eye;          // passes that started an eye break
  std::vector<int> long_passes;  // passes that started a long break
  const char* settings = EYE_2_LONG_4_5;
  std::optional<Span> meeting = {};
  std::optional<Span> busy = {};
  std::optional<Span> idle_60 = {};  // a minute without input at each of these passes
  // Run before the pass of that number.
  std::function<void(BreakTimer&, int pass)> act = {};
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

auto at_pass(int when, std::function<void(BreakTimer&)> what) {
  return [when, what](BreakTimer& timer, int pass) {
    if (pass == when) what(timer);
  };
}

class EyeBreakRules : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    test::remove_config();
    save_config(Json::parse(GetParam().settings));
  }
  void TearDown() override { set_config("snooze_until", nullptr); }
};

TEST_P(EyeBreakRules, Table) {
  const Case& c = GetParam();
  int pass_no = 0;
  std::vector<int> eye, long_breaks;
  std::vector<BreakRequest> eye_requests;
  int notices = 0;
  const QDateTime monday(QDate(2026, 12, 14), QTime(8, 58), Qt::UTC);
  BreakTimer timer({.start_break =
                        [&](const BreakRequest& request) {
                          if (request.kind == BreakKind::eye_break) {
                            eye.push_back(pass_no);
                            eye_requests.push_back(request);
                          } else {
                            long_breaks.push_back(pass_no);
                          }
                          return true;
                        },
                    .sleep = [] {},
                    .in_meeting = [&] { return c.meeting && c.meeting->has(pass_no); },
                    .activity =
                        [&] {
                          const bool away = c.idle_60 && c.idle_60->has(pass_no);
                          return std::optional<Activity>(Activity{away ? 60 : 0, false});
                        },
                    .clock = [&] { return std::int64_t{pass_no}; },
                    .notice = [&](std::int64_t, std::uint64_t) { ++notices; },
                    .busy = [&]() -> std::optional<std::string> {
                      if (c.busy && c.busy->has(pass_no)) return "a full-screen window";
                      return std::nullopt;
                    },
                    .wall_clock = [&] { return monday.addSecs(pass_no); }});
  std::int64_t count = 0;
  for (pass_no = 1; pass_no <= c.passes; ++pass_no) {
    if (c.act) c.act(timer, pass_no);
    timer.pass(count);
  }
  EXPECT_EQ(eye, c.eye);
  EXPECT_EQ(long_breaks, c.long_passes);
  // Only long breaks have a notice.
  EXPECT_EQ(notices, static_cast<int>(c.long_passes.size()));
  for (const BreakRequest& request : eye_requests)
    EXPECT_EQ(request, (BreakRequest{"cat", 20, BreakKind::eye_break}));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, EyeBreakRules,
    testing::Values(
        Case{"DueAloneAndDroppedWithinHalfItsIntervalOfTheLongBreak", 400, {120}, {270}},
        // After the long break's two minutes, the next eye break is a full interval away.
        Case{"TwentyEveryTwentyWithAnHourlyLongBreak",
             2 * 3600,
             {1200, 2400, 3600 + 120 + 1200, 3600 + 120 + 2400},
             {3600, 7200},
             R"({"eye_breaks": {"every": 20, "seconds": 20}})"},
        Case{"HalfAnIntervalLeftIsStillShown",
             300,
             {120, 240},
             {300},
             R"({"interval": 5, "eye_breaks": {"every": 2, "seconds": 20}})"},
        // A long break of three minutes: the eye count waits for its end, so none comes over it
        // at 420, and the one due at 600 goes with the next long break.
        Case{"NoEyeBreakOverTheLongBreaksScreen",
             600,
             {120, 240},
             {300, 600},
             R"({"interval": 5, "break_duration": 3, "eye_breaks": {"every": 2, "seconds": 20}})"},
        Case{"AMinuteAwayCountsAsAnEyeBreakButNotAsALongOne",
             400,
             {160},
             {270},
             EYE_2_LONG_4_5,
             {},
             {},
             Span{31, 40}},
        Case{"ASnoozeDropsThemAll",
             400,
             {},
             {},
             EYE_2_LONG_4_5,
             {},
             {},
             {},
             at_pass(1, [](BreakTimer&) { snooze(60); })},
        Case{"ACallDropsTheEyeBreakAndPutsTheLongOneOff",
             400,
             {},
             {},
             EYE_2_LONG_4_5,
             Span{100, 400}},
        // The long break, held until 270, comes after its full notice at 301.
        Case{"AHoldDropsTheEyeBreakRatherThanHoldingIt",
             450,
             {},
             {301},
             EYE_2_LONG_4_5,
             {},
             Span{110, 270}},
        Case{"ResetRestartsTheEyeCount",
             400,
             {150},
             {300},
             EYE_2_LONG_4_5,
             {},
             {},
             {},
             at_pass(30, [](BreakTimer& t) { t.reset(); })},
        Case{"NoneOutsideWorkHoursAndAFullIntervalAfterTheyBegin",
             300,
             {120 + 120},
             {},
             R"({"interval": 60, "eye_breaks": {"every": 2, "seconds": 20},
                 "work_hours": {"days": ["mon"], "from": "09:00", "to": "17:00"}})"},
        Case{"TheSwitchOff",
             400,
             {},
             {270},
             R"({"interval": 4.5, "eye_breaks": {"every": 2, "seconds": 20, "on": false}})"},
        Case{"ABadValueMeansOff",
             400,
             {},
             {270},
             R"({"interval": 4.5, "eye_breaks": {"every": 2.5, "seconds": 20}})"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The eye break's screen writes its own row; the timer writes none for it, and its work stretch
// goes on through it.
TEST(EyeBreakHistory, AnEyeBreakEndsNoWorkStretchAndADroppedOneWritesNoRow) {
  test::remove_config();
  save_config(Json::parse(EYE_2_LONG_4_5));
  int pass_no = 0;
  std::vector<HistoryEvent> rows;
  const QDateTime start(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC);
  BreakTimer timer({.start_break = [](const BreakRequest&) { return true; },
                    .sleep = [] {},
                    .in_meeting = [] { return false; },
                    .clock = [&] { return std::int64_t{pass_no}; },
                    .record =
                        [&](std::vector<HistoryEvent> more) {
                          rows.insert(rows.end(), more.begin(), more.end());
                        },
                    .wall_clock = [&] { return start.addSecs(pass_no); }});
  std::int64_t count = 0;
  for (pass_no = 1; pass_no <= 400; ++pass_no) timer.pass(count);
  pass_no = 400;
  timer.finish();
  std::vector<std::int64_t> work_ends;
  for (const HistoryEvent& row : rows) {
    EXPECT_EQ(row.kind, HistoryKind::work);
    work_ends.push_back(row.ended.utc - start.toSecsSinceEpoch());
  }
  // The long break at 270 ends a stretch; the eye break at 120 does not, nor the one dropped at
  // 240.
  EXPECT_EQ(work_ends, (std::vector<std::int64_t>{270, 400}));
}

TEST(EyeBreakStatus, CountsDownToTheNextEyeBreakWhileOn) {
  test::remove_config();
  save_config(Json::parse(EYE_2_LONG_4_5));
  int pass_no = 0;
  BreakTimer timer({.start_break = [](const BreakRequest&) { return true; },
                    .sleep = [] {},
                    .in_meeting = [] { return false; },
                    .clock = [&] { return std::int64_t{pass_no}; }});
  std::int64_t count = 0;
  for (pass_no = 1; pass_no <= 100; ++pass_no) timer.pass(count);
  EXPECT_EQ(timer.status().seconds_to_eye_break, 20);
  EXPECT_EQ(timer.status().seconds_to_break, 170);
  set_config("eye_breaks", Json::parse(R"({"every": 2, "seconds": 20, "on": false})"));
  timer.pass(count);
  EXPECT_EQ(timer.status().seconds_to_eye_break, std::nullopt);
}

}  // namespace
}  // namespace kelvora
