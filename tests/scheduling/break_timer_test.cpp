// The timer's passes, driven directly with a no-op sleep and a recording spawner.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "scheduling/break_settings.h"
#include "scheduling/break_timer.h"
#include "settings/config.h"
#include "settings/snooze.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

using Args = std::vector<std::string>;

class BreakTimerTest : public testing::Test {
 protected:
  void SetUp() override { test::remove_config(); }

  BreakTimer make_timer() {
    return BreakTimer(
        [this](const Args& a) {
          spawned.push_back({count, a});
        },
        [] {}, [this] { return meeting; });
  }
  // Makes `n` passes and returns the pass numbers (1-based, since `first`) that spawned.
  void passes(BreakTimer& timer, int n) {
    for (int i = 0; i < n; ++i) {
      ++pass_no;
      timer._pass(count);
      if (spawned.size() > due_passes.size()) due_passes.push_back(pass_no);
    }
  }

  std::int64_t count = 0;
  int pass_no = 0;
  bool meeting = false;
  std::vector<std::pair<std::int64_t, Args>> spawned;
  std::vector<int> due_passes;
};

TEST_F(BreakTimerTest, FirstBreakAfterOneFullIntervalWithDefaults) {
  BreakTimer timer = make_timer();
  passes(timer, 3599);
  EXPECT_TRUE(spawned.empty());
  passes(timer, 1);
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0].second, (Args{"--overlay", "cat", "120"}));
  EXPECT_EQ(count, 0);
  passes(timer, 3600);
  EXPECT_EQ(due_passes, (std::vector<int>{3600, 7200}));
}

TEST_F(BreakTimerTest, BreakUsesStoredBuddyAndDuration) {
  set_config("buddy", "puppy");
  set_config("break_duration", 15);
  set_config("interval", 10);
  BreakTimer timer = make_timer();
  passes(timer, 600);
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0].second, (Args{"--overlay", "puppy", "900"}));
}

TEST_F(BreakTimerTest, SnoozeDropsTheBreakAndRestartsTheCount) {
  set_config("interval", 10);
  snooze(60);
  BreakTimer timer = make_timer();
  passes(timer, 600);
  EXPECT_TRUE(spawned.empty());
  EXPECT_EQ(count, 0);
  set_config("snooze_until", nullptr);
  passes(timer, 600);
  EXPECT_EQ(due_passes, (std::vector<int>{1200}));
}

TEST_F(BreakTimerTest, MeetingHoldsTheBreakFor600PassesEvenWithAShortInterval) {
  set_config("interval", 5);
  meeting = true;
  BreakTimer timer = make_timer();
  passes(timer, 300);
  EXPECT_EQ(count, -300);
  meeting = false;  // the meeting ends during the hold: the break still waits for its end
  passes(timer, 599);
  EXPECT_TRUE(spawned.empty());
  passes(timer, 1);
  EXPECT_EQ(due_passes, (std::vector<int>{900}));
}

TEST_F(BreakTimerTest, SnoozeIsTestedBeforeTheMeeting) {
  set_config("interval", 10);
  snooze(60);
  meeting = true;
  BreakTimer timer = make_timer();
  passes(timer, 600);
  EXPECT_EQ(count, 0);  // a full interval, not the meeting's 600-second hold
}

TEST_F(BreakTimerTest, LoweredIntervalAppliesAgainstTheRunningCount) {
  BreakTimer timer = make_timer();
  passes(timer, 900);
  set_config("interval", 10);
  passes(timer, 1);
  EXPECT_EQ(due_passes, (std::vector<int>{901}));
}

TEST_F(BreakTimerTest, ResetRestartsTheCountAtTheNextPassWithoutCounting) {
  set_config("interval", 10);
  BreakTimer timer = make_timer();
  passes(timer, 595);
  timer.reset();
  timer.reset();  // several resets before one wake count as one
  passes(timer, 1);
  EXPECT_EQ(count, 0);
  passes(timer, 599);
  EXPECT_TRUE(spawned.empty());
  passes(timer, 1);
  EXPECT_EQ(due_passes, (std::vector<int>{1196}));
}

TEST_F(BreakTimerTest, BadSettingsFallBackToDefaultsAndSpawnFailuresAreSurvived) {
  test::write_config_bytes(
      "{\"interval\": \"ten\", \"break_duration\": 0, \"buddy\": {\"name\": \"x\"}}");
  bool fail = true;
  int attempts = 0;
  BreakTimer timer(
      [&](const Args& a) {
        ++attempts;
        if (fail) throw std::runtime_error("no such file");
        spawned.push_back({0, a});
      },
      [] {}, [] { return false; });
  for (int i = 0; i < 3600; ++i) timer._pass(count);
  EXPECT_EQ(attempts, 1);
  fail = false;
  for (int i = 0; i < 3600; ++i) timer._pass(count);
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0].second, (Args{"--overlay", "cat", "120"}));
}

TEST(BreakSettings, ValuesTable) {
  EXPECT_EQ(interval_seconds(60), 3600);
  EXPECT_EQ(interval_seconds(1), 60);
  EXPECT_EQ(interval_seconds(1.5), 90);
  for (const Json& bad : {Json(0), Json(-5), Json(0.5), Json("60"), Json(true), Json(nullptr)}) {
    std::string warning;
    EXPECT_EQ(interval_seconds(bad, &warning), 3600) << bad.dump();
    EXPECT_NE(warning.find("interval"), std::string::npos) << bad.dump();
  }
  EXPECT_EQ(break_seconds(15), 900);
  EXPECT_EQ(break_seconds(Json(0)), 120);
  EXPECT_EQ(break_seconds(Json(1e300)), 60'000'000'000);
  EXPECT_EQ(break_buddy(nullptr), "cat");
  EXPECT_EQ(break_buddy(""), "cat");
  EXPECT_EQ(break_buddy(7), "cat");
  EXPECT_EQ(break_buddy("Dragon"), "Dragon");  // passed on unvalidated
}

TEST(BreakTimerThread, StopEndsTheThreadAfterThePassUnderWay) {
  test::remove_config();
  set_config("interval", 1);
  std::atomic<int> slept{0};
  std::atomic<int> spawns{0};
  std::atomic<bool> release{false};
  auto timer =
      std::make_unique<BreakTimer>([&](const Args&) { ++spawns; },
                                   [&] {
                                     // The 60th pass is due; stop arrives while it sleeps.
                                     if (++slept == 60)
                                       while (!release)
                                         std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                   },
                                   [] { return false; });
  timer->start();
  while (slept < 60) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  timer->stop();
  timer.reset();  // the thread must not need the object
  release = true;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(spawns, 1);
  EXPECT_EQ(slept, 60);
}

}  // namespace
}  // namespace kelvora
