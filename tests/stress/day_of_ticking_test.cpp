// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A day of the timer's passes (86,400, with no sleep) against the real settings file while the
// file changes under it: the breaks come exactly where a plain model of the rules puts them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scheduling/break_timer.h"
#include "settings/config.h"
#include "settings/local_time.h"
#include "settings/snooze.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

using Args = BreakRequest;

struct Spawn {
  int pass;
  Args args;
  bool operator==(const Spawn&) const = default;
};

void PrintTo(const Spawn& s, std::ostream* os) {
  *os << "pass " << s.pass << ": " << s.args.buddy << " " << s.args.seconds;
}

enum class Snooze { none, running, expired, unreadable };

// What the rules make of the file: the values a pass and a due time act on. The table below sets
// them by hand for each change, independently of how the program reads the file.
struct Model {
  std::int64_t interval = 3600;
  std::string buddy = "cat";
  int break_seconds = 120;
  Snooze snooze = Snooze::none;
  bool meeting = false;
  bool reset = false;

  std::int64_t count = 0;
  int meeting_tests = 0;
  std::vector<Spawn> spawns;
  std::vector<int> cleared;  // passes at which an expired deadline is cleared from the file

  void defaults() {
    interval = 3600;
    buddy = "cat";
    break_seconds = 120;
    snooze = Snooze::none;
  }

  void pass(int p) {
    if (reset) {
      reset = false;
      count = 0;
      return;
    }
    if (++count < interval) return;
    count = 0;
    if (snooze == Snooze::running) return;
    if (snooze == Snooze::expired) {
      snooze = Snooze::none;
      cleared.push_back(p);
    }
    ++meeting_tests;
    if (meeting) {
      count = interval - 600;
      return;
    }
    spawns.push_back({p, {buddy, break_seconds}});
  }
};

std::string deadline_from_now(int minutes) {
  return format_local(add_minutes(local_now(), minutes));
}

void save_record(const Json& buddy, const Json& mode, const Json& interval, const Json& length) {
  Json record = DEFAULTS();
  record["buddy"] = buddy;
  record["mode"] = mode;
  record["interval"] = interval;
  record["break_duration"] = length;
  save_config(record);
}

TEST(DayOfTicking, BreaksFollowTheRulesWhileTheFileChanges) {
  constexpr int DAY = 86'400;
  test::remove_config();
  Model model;
  bool meeting = false;
  int meeting_tests = 0;
  std::vector<Spawn> spawned;
  int pass_no = 0;
  BreakTimer timer({.start_break =
                        [&](const Args& a) {
                          spawned.push_back({pass_no, a});
                          return true;
                        },
                    .sleep = [] {},
                    .in_meeting =
                        [&] {
                          ++meeting_tests;
                          return meeting;
                        }});
  auto set_meeting = [&](bool on) { meeting = model.meeting = on; };

  // Each change happens just before the pass it names, to the file (or the meeting flag, or the
  // timer's reset) and to the model.
  const std::vector<std::pair<int, std::function<void()>>> changes = {
      {4000,
       [&] {  // the settings window saves
         save_record("puppy", "standard", 10, 1);
         model.interval = 600, model.buddy = "puppy", model.break_seconds = 60;
       }},
      {6000,
       [&] {  // lowered below the running count: due at once
         set_config("interval", 5);
         model.interval = 300;
       }},
      {7000,
       [&] {
         snooze(24 * 60);
         model.snooze = Snooze::running;
       }},
      {8000, [&] { set_meeting(true); }},  // not even asked while snoozed
      {9000,
       [&] {
         set_config("snooze_until", deadline_from_now(-1));
         model.snooze = Snooze::expired;
       }},
      {9500, [&] { set_meeting(false); }},
      {11000,
       [&] {  // two resets before one wake count as one
         timer.reset();
         timer.reset();
         model.reset = true;
       }},
      {11500,
       [&] {  // edited by hand: compact, a default key missing
         test::write_config_bytes(R"({"interval":3,"buddy":"banana","break_duration":2})");
         model.interval = 180, model.buddy = "banana", model.break_seconds = 120;
       }},
      {13000,
       [&] {
         test::remove_config();
         model.defaults();
       }},
      {14000,
       [&] {  // re-created with values of the wrong types
         test::write_config_bytes(R"({"buddy": ["x"], "interval": "30", "break_duration": "abc"})");
         model.defaults();
       }},
      {16000,
       [&] {
         test::write_config_bytes(R"({"buddy": "puppy", "interval": 2)");  // cut off
         model.defaults();
       }},
      {18000,
       [&] {  // a change over the unreadable file starts from the defaults
         set_config("interval", 2);
         model.interval = 120;
       }},
      {19000,
       [&] {
         set_config("buddy", "banana");
         set_config("break_duration", 3);
         model.buddy = "banana", model.break_seconds = 180;
       }},
      {20000,
       [&] {  // fractions: 1.5 minutes is 90 passes; half a minute is too short a break
         set_config("interval", 1.5);
         set_config("break_duration", 0.5);
         model.interval = 90, model.break_seconds = 120;
       }},
      {22000,
       [&] {
         set_config("snooze_until", "2030-01-01T00:00:00Z");
         model.snooze = Snooze::unreadable;
       }},
      {24000,
       [&] {
         EXPECT_EQ(get("snooze_until"), "2030-01-01T00:00:00Z");  // never cleared
         snooze(24 * 60);
         model.snooze = Snooze::running;
       }},
      {30000,
       [&] {
         test::write_config_bytes("\xff\xfe{}");
         model.defaults();
       }},
      {33000,
       [&] {
         save_record("", "standard", 0, -5);
         model.defaults();
       }},
      {36000,
       [&] {
         save_record("puppy", "standard", 15, 1);
         set_meeting(true);
         model.interval = 900, model.buddy = "puppy", model.break_seconds = 60;
       }},
      {40000, [&] { set_meeting(false); }},
      {42000,
       [&] {
         set_config("snooze_until", deadline_from_now(-24 * 60));
         model.snooze = Snooze::expired;
       }},
      {45000,
       [&] {
         test::write_config_bytes("{\"a\": " + std::string(300, '[') + std::string(300, ']') + "}");
         model.defaults();
       }},
      {50000,
       [&] {
         test::write_config_bytes("{\"pad\": \"" + std::string(1100 * 1024, 'x') + "\"}");
         model.defaults();
       }},
      {50100,
       [&] {
         save_record("puppy", "pomodoro", 25, 5);
         model.interval = 1500, model.buddy = "puppy", model.break_seconds = 300;
       }},
      {60000,
       [&] {
         timer.reset();
         set_config("interval", 20);
         model.reset = true;
         model.interval = 1200;
       }},
      {70000,
       [&] {
         snooze(24 * 60);
         model.snooze = Snooze::running;
       }},
      {75000,
       [&] {
         set_config("snooze_until", deadline_from_now(-1));
         model.snooze = Snooze::expired;
       }},
      {80000,
       [&] {
         set_config("interval", 1);
         model.interval = 60;
       }},
      {83000, [&] { set_meeting(true); }},
      {83700, [&] { set_meeting(false); }},
      {85000,
       [&] {
         test::remove_config();
         set_config("interval", 1);
         model.defaults();
         model.interval = 60;
       }},
  };

  std::int64_t count = 0;
  auto next = changes.begin();
  for (pass_no = 1; pass_no <= DAY; ++pass_no) {
    if (next != changes.end() && next->first == pass_no) (next++)->second();
    const std::size_t cleared_before = model.cleared.size();
    model.pass(pass_no);
    timer.pass(count);
    ASSERT_EQ(count, model.count) << "at pass " << pass_no;
    if (model.cleared.size() > cleared_before) {
      EXPECT_TRUE(get("snooze_until").is_null()) << "at pass " << pass_no;
    }
  }

  EXPECT_EQ(spawned, model.spawns);
  EXPECT_EQ(meeting_tests, model.meeting_tests);
  EXPECT_EQ(model.cleared.size(), 3u);
  // Anchors worked out by hand, in case the model and the timer share a mistake.
  ASSERT_FALSE(spawned.empty());
  EXPECT_EQ(spawned.front(), (Spawn{3600, {"cat", 120}}));
  EXPECT_EQ(spawned[1], (Spawn{4200, {"puppy", 60}}));
  EXPECT_EQ(spawned.back(), (Spawn{86'360, {"cat", 120}}));
  std::printf("%zu breaks in a day of %d passes\n", spawned.size(), DAY);
}

}  // namespace
}  // namespace kelvora
