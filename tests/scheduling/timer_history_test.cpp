// What the timer hands to the history, pass by pass with a fake session and clocks (interval
// 10 minutes, break 2 minutes, time away from 300 seconds): work stretches that end at a break,
// time away, a reset or the finish; time away by its kind; one row per due break that did not
// show; and nothing on a plain pass. Work and time away tile the whole run.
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

constexpr std::int64_t BASE = 1778050800;  // wall clock at session second 0

struct Step {
  int passes;
  std::optional<Activity> activity = Activity{};
  bool idle_grows = false;  // idle time rises by one each pass, from 1
  std::int64_t clock_step = 1;
  bool meeting = false;
  std::function<void(BreakTimer&)> before = {};
};

struct Case {
  const char* name;
  std::vector<Step> steps;
  // Rows as "<kind> <outcome> <start>-<end>", seconds after BASE; work has no outcome word.
  std::vector<std::string> rows;
};

std::string describe(const HistoryEvent& e) {
  return std::string(word(e.kind)) + " " + std::string(word(e.outcome)) + " " +
         std::to_string(e.started.utc - BASE) + "-" + std::to_string(e.ended.utc - BASE);
}

class TimerHistory : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    test::remove_config();
    save_config(Json::parse(R"({"interval": 10, "break_duration": 2})"));
  }
};

TEST_P(TimerHistory, RowsAtEventsOnly) {
  const Case& c = GetParam();
  std::int64_t clock = 0, step_size = 1;
  std::optional<Activity> activity;
  bool meeting = false;
  std::vector<HistoryEvent> rows;
  int breaks = 0;
  BreakTimer timer(
      {.start_break =
           [&](const BreakRequest&) {
             ++breaks;
             return true;
           },
       .sleep = [] {},
       .in_meeting = [&] { return meeting; },
       .activity = [&] { return activity; },
       .clock = [&] { return clock += step_size; },
       .record =
           [&](std::vector<HistoryEvent> events) {
             rows.insert(rows.end(), events.begin(), events.end());
           },
       .wall_clock =
           [&] { return QDateTime::fromSecsSinceEpoch(BASE + clock, Qt::OffsetFromUTC, 7200); }});
  std::int64_t count = 0;
  for (const Step& step : c.steps) {
    if (step.before) step.before(timer);
    meeting = step.meeting;
    for (int j = 1; j <= step.passes; ++j) {
      activity = step.activity;
      if (step.idle_grows) activity->idle_seconds = j;
      step_size = j == 1 ? step.clock_step : 1;
      timer._pass(count);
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
  // From the first pass to the finish, every second is work or time away, once.
  EXPECT_EQ(tiled, clock - 1);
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
};

INSTANTIATE_TEST_SUITE_P(Events, TimerHistory, testing::ValuesIn(CASES), [](const auto& info) {
  std::string name;
  for (const char ch : std::string(info.param.name)) name += std::isalnum(ch) ? ch : '_';
  return name;
});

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
  for (int i = 0; i < 700; ++i) timer._pass(count);
  timer.finish();
  EXPECT_EQ(wall_reads, 0);
}

}  // namespace
}  // namespace kelvora
