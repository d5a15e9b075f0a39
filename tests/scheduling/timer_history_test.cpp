// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the timer hands to the history, pass by pass with a fake session and clocks (interval
// 10 minutes, break 2 minutes, time away from 300 seconds): work stretches that end at a break,
// time away, a reset or the finish; time away by its kind, whether or not it counts as a break;
// one row per due break that did not show, whatever held it; rows split at local midnight (the
// zone is Europe/Berlin) and where the wall clock was set; and nothing on a plain pass. Work and
// time away tile the whole run on the session clock.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdlib>
#include <ctime>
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

constexpr std::int64_t BASE = 1778050800;  // wall clock at session second 0: 09:00 in Berlin
constexpr std::int64_t MIDNIGHT = BASE + 15 * 3600;

struct Step {
  int passes;
  std::optional<Activity> activity = Activity{};
  bool idle_grows = false;  // idle time rises by one each pass, from 1
  std::int64_t clock_step = 1;
  bool meeting = false;
  std::function<void(BreakTimer&)> before = {};
  bool busy = false;  // something holds breaks ("a full-screen window")
  // At the step's first pass the wall clock moves this much more than the session clock: the
  // wall clock was set.
  std::int64_t wall_step = 0;
};

void time_away_off(BreakTimer&) {
  set_config("count_time_away", false);
}
void notice_off(BreakTimer&) {
  set_config("warn_before_break", false);
}

struct Case {
  const char* name;
  std::vector<Step> steps;
  // Rows as "<kind> <outcome> <start>-<end>", seconds after BASE; work has no outcome word.
  std::vector<std::string> rows;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

std::string describe(const HistoryEvent& e) {
  return std::string(word(e.kind)) + " " + std::string(word(e.outcome)) + " " +
         std::to_string(e.started.utc - BASE) + "-" + std::to_string(e.ended.utc - BASE);
}

class TimerHistory : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    test::remove_config();
    save_config(Json::parse(R"({"interval": 10, "break_duration": 2})"));
    if (qEnvironmentVariableIsSet("TZ")) _old_zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
  }
  void TearDown() override {
    if (_old_zone)
      qputenv("TZ", *_old_zone);
    else
      qunsetenv("TZ");
    tzset();
  }
  std::optional<QByteArray> _old_zone;
};

TEST_P(TimerHistory, RowsAtEventsOnly) {
  const Case& c = GetParam();
  std::int64_t clock = 0, step_size = 1, wall_shift = 0;
  std::optional<Activity> activity;
  bool meeting = false, busy = false;
  std::vector<HistoryEvent> rows;
  int breaks = 0;
  BreakTimer timer({.start_break =
                        [&](const BreakRequest&) {
                          ++breaks;
                          return true;
                        },
                    .sleep = [] {},
                    .in_meeting = [&] { return meeting; },
                    .activity = [&] { return activity; },
                    .clock = [&] { return clock += step_size; },
                    .notice = [](std::int64_t, std::uint64_t) {},
                    .busy = [&]() -> std::optional<std::string> {
                      if (busy) return "a full-screen window";
                      return std::nullopt;
                    },
                    .record =
                        [&](std::vector<HistoryEvent> events) {
                          rows.insert(rows.end(), events.begin(), events.end());
                        },
                    .wall_clock =
                        [&] {
                          return QDateTime::fromSecsSinceEpoch(BASE + clock + wall_shift,
                                                               Qt::OffsetFromUTC, 7200);
                        }});
  std::int64_t count = 0;
  std::optional<std::int64_t> first_clock;
  for (const Step& step : c.steps) {
    if (step.before) step.before(timer);
    meeting = step.meeting;
    busy = step.busy;
    for (int j = 1; j <= step.passes; ++j) {
      activity = step.activity;
      if (step.idle_grows) activity->idle_seconds = j;
      step_size = j == 1 ? step.clock_step : 1;
      if (j == 1) wall_shift += step.wall_step;
      timer.pass(count);
      if (!first_clock) first_clock = clock;
    }
  }
  timer.finish();
  EXPECT_TRUE(timer.stopping());

  std::vector<std::string> seen;
  std::int64_t tiled = 0;
  for (const HistoryEvent& e : rows) {
    seen.push_back(describe(e));
    if (e.kind == HistoryKind::work || e.kind == HistoryKind::time_away) tiled += e.taken_seconds;
  }
  EXPECT_EQ(seen, c.rows);
  // From the first pass to the finish, every second on the session clock is work or time away,
  // once, however the wall clock was set.
  EXPECT_EQ(tiled, clock - *first_clock);
}

const Case CASES[] = {
    {"plain passes write nothing until the finish", {{500}}, {"work  1-500"}},
    {"a break ends the stretch", {{900}}, {"work  1-600", "work  600-900"}},
    {"a reset ends the stretch",
     {{100}, {100, Activity{}, false, 1, false, [](BreakTimer& t) { t.reset(); }}},
     {"work  1-101", "work  101-200"}},
    {"idle time away, back at the desk",
     {{100}, {400, Activity{}, true}, {50}},
     {"work  1-100", "time_away idle 100-501", "work  501-550"}},
    {"a locked screen",
     {{100}, {400, Activity{0, true}}, {50}},
     {"work  1-101", "time_away locked 101-501", "work  501-550"}},
    {"asleep for an hour",
     {{100}, {50, Activity{}, false, 3600}},
     {"work  1-100", "time_away asleep 100-3700", "work  3700-3749"}},
    {"away at the finish (logout while locked)",
     {{100}, {400, Activity{0, true}}},
     {"work  1-101", "time_away locked 101-500"}},
    {"a snoozed due break, each time it falls due",
     {{10, Activity{}, false, 1, false, [](BreakTimer&) { snooze(60); }}, {1190}},
     {"not_shown snoozed 600-600", "not_shown snoozed 1200-1200", "work  1-1200"}},
    {"a call puts one due break off twice: one row",
     {{1500, Activity{}, false, 1, true}, {400}},
     {"not_shown meeting 600-600", "work  1-1800", "work  1800-1900"}},
    // A break due while something holds it is recorded as held, once, however the hold began.
    {"held from before the notice",
     {{700, Activity{}, false, 1, false, {}, true}, {100}},
     {"not_shown held 600-600", "work  1-731", "work  731-800"}},
    {"held from before the due time with the notice off",
     {{700, Activity{}, false, 1, false, notice_off, true}, {100}},
     {"not_shown held 600-600", "work  1-701", "work  701-800"}},
    {"held after the notice was given",
     {{579}, {121, Activity{}, false, 1, false, {}, true}, {100}},
     {"not_shown held 600-600", "work  1-731", "work  731-800"}},
    {"held until the longest hold is spent",
     {{4300, Activity{}, false, 1, false, {}, true}},
     {"not_shown held 600-600", "work  1-4200", "work  4200-4300"}},
    // With time away not counted as a break, it is still time away, not work.
    {"time away off: idle",
     {{100, Activity{}, false, 1, false, time_away_off}, {400, Activity{}, true}, {50}},
     {"work  1-100", "time_away idle 100-501", "work  501-550"}},
    {"time away off: a break shown over idle time",
     {{100, Activity{}, false, 1, false, time_away_off}, {600, Activity{}, true}, {50}},
     {"work  1-100", "time_away idle 100-701", "work  701-750"}},
    {"time away off: locked",
     {{100, Activity{}, false, 1, false, time_away_off}, {400, Activity{0, true}}, {50}},
     {"work  1-101", "time_away locked 101-501", "work  501-550"}},
    {"time away off: asleep",
     {{100, Activity{}, false, 1, false, time_away_off}, {50, Activity{}, false, 3600}},
     {"work  1-100", "time_away asleep 100-3700", "work  3700-3749"}},
    // Time away over midnight is one row per day, as work is.
    {"asleep over midnight",
     {{100}, {50, Activity{}, false, 16 * 3600}},
     {"work  1-100", "time_away asleep 100-54000", "time_away asleep 54000-57700",
      "work  57700-57749"}},
    {"locked over midnight",
     {{1, Activity{}, false, MIDNIGHT - BASE - 1000}, {99}, {2000, Activity{0, true}}, {10}},
     {"work  53000-53100", "time_away locked 53100-54000", "time_away locked 54000-55100",
      "work  55100-55109"}},
    // The wall clock set by hand or by NTP: the open row ends where the last pass was on the old
    // reading and goes on from there on the new one, so each row is as long as it really was.
    {"wall clock set forward two hours at work",
     {{100}, {50, Activity{}, false, 1, false, {}, false, 7200}},
     {"work  1-100", "work  7300-7350"}},
    {"wall clock set back an hour at work",
     {{100}, {50, Activity{}, false, 1, false, {}, false, -3600}},
     {"work  1-100", "work  -3500--3450"}},
    {"wall clock set forward a day while locked",
     {{100},
      {350, Activity{0, true}},
      {50, Activity{0, true}, false, 1, false, {}, false, 86400},
      {50}},
     {"work  1-101", "time_away locked 101-450", "time_away locked 86850-86901",
      "work  86901-86950"}},
    {"wall clock set forward a day during a sleep",
     {{100}, {50, Activity{}, false, 3600, false, {}, false, 86400}},
     {"work  1-100", "time_away asleep 86500-90100", "work  90100-90149"}},
    {"wall clock set forward across midnight at work",
     {{100}, {50, Activity{}, false, 1, false, {}, false, MIDNIGHT - BASE - 100 - 20}},
     {"work  1-100", "work  53980-54000", "work  54000-54030"}},
    {"a drift within the tolerance is no step",
     {{100}, {50, Activity{}, false, 1, false, {}, false, WALL_STEP_TOLERANCE}},
     {"work  1-150"}},
    {"a drift just past the tolerance is a step",
     {{100}, {50, Activity{}, false, 1, false, {}, false, WALL_STEP_TOLERANCE + 1}},
     {"work  1-100", "work  103-153"}},
};

INSTANTIATE_TEST_SUITE_P(Events, TimerHistory, testing::ValuesIn(CASES), [](const auto& info) {
  std::string name;
  for (const char ch : std::string(info.param.name)) name += std::isalnum(ch) ? ch : '_';
  return name;
});

// Quit comes between passes: the open row ends at the last pass plus the wall clock's seconds
// since, when those are the plain second or so a pass takes; a wall clock set in between counts
// for nothing.
TEST(TimerHistoryFinish, EndsAtTheLastPassPlusThePlainSecondsSince) {
  struct Case {
    std::int64_t wall_moved;  // between the last pass and the finish
    std::int64_t ends_at;
  };
  const Case cases[] = {{0, 100}, {1, 101}, {5, 105}, {6, 100}, {-1, 100}, {7200, 100}};
  for (const Case& c : cases) {
    test::remove_config();
    set_config("interval", 10);
    std::int64_t clock = 0, wall = BASE;
    std::vector<HistoryEvent> rows;
    BreakTimer timer(
        {.start_break = [](const BreakRequest&) { return true; },
         .sleep = [] {},
         .in_meeting = [] { return false; },
         .clock = [&] { return ++clock; },
         .record =
             [&](std::vector<HistoryEvent> events) {
               rows.insert(rows.end(), events.begin(), events.end());
             },
         .wall_clock =
             [&] { return QDateTime::fromSecsSinceEpoch(wall + clock, Qt::OffsetFromUTC, 7200); }});
    std::int64_t count = 0;
    for (int i = 0; i < 100; ++i) timer.pass(count);
    wall += c.wall_moved;
    timer.finish();
    ASSERT_EQ(rows.size(), 1u) << c.wall_moved;
    EXPECT_EQ(rows[0].ended.utc - BASE, c.ends_at) << c.wall_moved;
    EXPECT_EQ(rows[0].taken_seconds, c.ends_at - 1) << c.wall_moved;
  }
}

TEST(TimerHistoryOff, WithoutARecordHookNothingIsAsked) {
  int wall_reads = 0;
  BreakTimer timer({.start_break = [](const BreakRequest&) { return true; },
                    .sleep = [] {},
                    .in_meeting = [] { return false; },
                    .wall_clock =
                        [&] {
                          ++wall_reads;
                          return QDateTime::fromSecsSinceEpoch(0);
                        }});
  std::int64_t count = 0;
  for (int i = 0; i < 700; ++i) timer.pass(count);
  timer.finish();
  EXPECT_EQ(wall_reads, 0);
}

}  // namespace
}  // namespace kelvora
