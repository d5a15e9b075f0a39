// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The timer's passes, driven directly with a no-op sleep and a recording spawner.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "scheduling/break_settings.h"
#include "scheduling/break_timer.h"
#include "settings/config.h"
#include "settings/snooze.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

using Args = BreakRequest;

class BreakTimerTest : public testing::Test {
 protected:
  void SetUp() override { test::remove_config(); }

  BreakTimer _make_timer() {
    return BreakTimer({.start_break =
                           [this](const Args& a) {
                             _spawned.push_back({_count, a});
                             return true;
                           },
                       .sleep = [] {},
                       .in_meeting = [this] { return _meeting; }});
  }
  // Makes `n` passes and returns the pass numbers (1-based, since `first`) that spawned.
  void _passes(BreakTimer& timer, int n) {
    for (int i = 0; i < n; ++i) {
      ++_pass_no;
      timer.pass(_count);
      if (_spawned.size() > _due_passes.size()) _due_passes.push_back(_pass_no);
    }
  }

  std::int64_t _count = 0;
  int _pass_no = 0;
  bool _meeting = false;
  std::vector<std::pair<std::int64_t, Args>> _spawned;
  std::vector<int> _due_passes;
};

TEST_F(BreakTimerTest, FirstBreakAfterOneFullIntervalWithDefaults) {
  BreakTimer timer = _make_timer();
  _passes(timer, 3599);
  EXPECT_TRUE(_spawned.empty());
  _passes(timer, 1);
  ASSERT_EQ(_spawned.size(), 1u);
  EXPECT_EQ(_spawned[0].second, (Args{"cat", 120}));
  EXPECT_EQ(_count, 0);
  _passes(timer, 3600);
  EXPECT_EQ(_due_passes, (std::vector<int>{3600, 7200}));
}

TEST_F(BreakTimerTest, BreakUsesStoredBuddyAndDuration) {
  set_config("buddy", "puppy");
  set_config("break_duration", 15);
  set_config("interval", 10);
  BreakTimer timer = _make_timer();
  _passes(timer, 600);
  ASSERT_EQ(_spawned.size(), 1u);
  EXPECT_EQ(_spawned[0].second, (Args{"puppy", 900}));
}

TEST_F(BreakTimerTest, SnoozeDropsTheBreakAndRestartsTheCount) {
  set_config("interval", 10);
  snooze(60);
  BreakTimer timer = _make_timer();
  _passes(timer, 600);
  EXPECT_TRUE(_spawned.empty());
  EXPECT_EQ(_count, 0);
  set_config("snooze_until", nullptr);
  _passes(timer, 600);
  EXPECT_EQ(_due_passes, (std::vector<int>{1200}));
}

TEST_F(BreakTimerTest, MeetingHoldsTheBreakFor600PassesEvenWithAShortInterval) {
  set_config("interval", 5);
  _meeting = true;
  BreakTimer timer = _make_timer();
  _passes(timer, 300);
  EXPECT_EQ(_count, -300);
  _meeting = false;  // the meeting ends during the hold: the break still waits for its end
  _passes(timer, 599);
  EXPECT_TRUE(_spawned.empty());
  _passes(timer, 1);
  EXPECT_EQ(_due_passes, (std::vector<int>{900}));
}

TEST_F(BreakTimerTest, SnoozeIsTestedBeforeTheMeeting) {
  set_config("interval", 10);
  snooze(60);
  _meeting = true;
  BreakTimer timer = _make_timer();
  _passes(timer, 600);
  EXPECT_EQ(_count, 0);  // a full interval, not the meeting's 600-second hold
}

TEST_F(BreakTimerTest, LoweredIntervalAppliesAgainstTheRunningCount) {
  BreakTimer timer = _make_timer();
  _passes(timer, 900);
  set_config("interval", 10);
  _passes(timer, 1);
  EXPECT_EQ(_due_passes, (std::vector<int>{901}));
}

TEST_F(BreakTimerTest, ResetRestartsTheCountAtTheNextPassWithoutCounting) {
  set_config("interval", 10);
  BreakTimer timer = _make_timer();
  _passes(timer, 595);
  timer.reset();
  timer.reset();  // several resets before one wake count as one
  _passes(timer, 1);
  EXPECT_EQ(_count, 0);
  _passes(timer, 599);
  EXPECT_TRUE(_spawned.empty());
  _passes(timer, 1);
  EXPECT_EQ(_due_passes, (std::vector<int>{1196}));
}

TEST_F(BreakTimerTest, BadSettingsFallBackToDefaultsAndSpawnFailuresAreSurvived) {
  test::write_config_bytes(
      "{\"interval\": \"ten\", \"break_duration\": 0, \"buddy\": {\"name\": \"x\"}}");
  bool fail = true;
  int attempts = 0;
  std::int64_t clock = 0;
  BreakTimer timer({.start_break =
                        [&](const Args& a) {
                          ++attempts;
                          if (fail) throw std::runtime_error("no such file");
                          _spawned.push_back({0, a});
                          return true;
                        },
                    .sleep = [] {},
                    .in_meeting = [] { return false; },
                    .clock = [&] { return ++clock; }});
  for (int i = 0; i < 3600; ++i) timer.pass(_count);
  EXPECT_EQ(attempts, 1);
  fail = false;
  // The failed break is tried again a minute later.
  for (int i = 0; i < 60; ++i) timer.pass(_count);
  ASSERT_EQ(_spawned.size(), 1u);
  EXPECT_EQ(_spawned[0].second, (Args{"cat", 120}));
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

// The thread's world is owned by the hooks (shared, never the test's stack), and every wait has
// an end, so a slow or sanitised run cannot leave the thread writing into a finished test.
struct ThreadProbe {
  std::mutex mutex;
  std::condition_variable changed;
  int slept = 0;
  int spawns = 0;
  bool release = false;

  template <typename Pred>
  bool wait_for(Pred pred) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [&] { return pred(*this); });
  }
};

TEST(BreakTimerThread, StatusBeforeTheFirstPassCountsTheWholeInterval) {
  test::remove_config();
  set_config("interval", 25);
  auto release = std::make_shared<std::atomic<bool>>(false);
  BreakTimer timer({.start_break = [](const Args&) { return true; },
                    .sleep =
                        [release] {
                          while (!*release)
                            std::this_thread::sleep_for(std::chrono::milliseconds(1));
                        },
                    .in_meeting = [] { return false; }});
  ASSERT_TRUE(timer.start());
  EXPECT_EQ(timer.status().phase, TimerStatus::Phase::counting);
  EXPECT_EQ(timer.status().seconds_to_break, 25 * 60);
  *release = true;
  EXPECT_TRUE(timer.stop_and_wait(std::chrono::seconds(5)));
}

TEST(BreakTimerThread, StopEndsTheThreadAfterThePassUnderWay) {
  test::remove_config();
  set_config("interval", 1);
  auto probe = std::make_shared<ThreadProbe>();
  auto timer = std::make_unique<BreakTimer>(
      BreakTimer::Hooks{.start_break =
                            [probe](const Args&) {
                              std::lock_guard lock(probe->mutex);
                              ++probe->spawns;
                              probe->changed.notify_all();
                              return true;
                            },
                        .sleep =
                            [probe] {
                              std::unique_lock lock(probe->mutex);
                              // The 60th pass is due; stop arrives while it sleeps.
                              if (++probe->slept == 60) {
                                probe->changed.notify_all();
                                probe->changed.wait(lock, [&] { return probe->release; });
                              }
                            },
                        .in_meeting = [] { return false; }});
  EXPECT_TRUE(timer->start());
  ASSERT_TRUE(probe->wait_for([](ThreadProbe& p) { return p.slept == 60; }));
  timer->stop();
  EXPECT_FALSE(timer->start()) << "a stopped timer must not start a second thread";
  timer.reset();  // the thread must not need the object
  {
    std::lock_guard lock(probe->mutex);
    probe->release = true;
  }
  probe->changed.notify_all();
  ASSERT_TRUE(probe->wait_for([](ThreadProbe& p) { return p.spawns == 1; }));
  // The thread ends without sleeping again: the count of sleeps stays at 60 for good, which the
  // hooks' own lifetime shows: once the thread is gone only the test holds the probe.
  for (int i = 0; i < 1000 && probe.use_count() > 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(probe.use_count(), 1) << "the thread is still running";
  EXPECT_EQ(probe->slept, 60);
  EXPECT_EQ(probe->spawns, 1);
}

}  // namespace
}  // namespace kelvora
