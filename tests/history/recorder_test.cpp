// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A writer that keeps finding the file busy: the recorder tries less often the longer it stays
// busy, and at the end says in one line where the rows it still holds went.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <thread>

#include "history/recorder/recorder.h"

namespace kelvora {
namespace {

using std::chrono::milliseconds;
using namespace std::chrono_literals;

// The time over which the tries are counted.
constexpr milliseconds WINDOW = 5min;

HistoryEvent row(int n) {
  const Stamp at{1778050800 + n * 60, 3600};
  return not_shown_event(Outcome::held, at, 120);
}

TEST(HistoryRecorderRetries, AFileBusyForFiveMinutesIsTriedAtMostADozenTimes) {
  // A clock of the test's own: a try costs the writer's wait on the lock, a pause its length.
  struct Simulation {
    std::mutex mutex;
    milliseconds now{0};
    int tries_in_window = 0;
    int tries = 0;
    bool past = false;
    std::promise<void> window_over;
  };
  const auto sim = std::make_shared<Simulation>();
  const HistoryWriter always_busy = [sim](const std::vector<HistoryEvent>&, std::string* error) {
    const std::lock_guard lock(sim->mutex);
    if (sim->now < WINDOW) ++sim->tries_in_window;
    ++sim->tries;
    sim->now += 2s;  // the writer's own busy time-out
    *error = "kelvora: history: database is locked";
    return WriteResult::busy;
  };
  const HistoryRecorder::Pause pause = [sim](milliseconds delay) {
    {
      const std::lock_guard lock(sim->mutex);
      sim->now += delay;
      if (sim->now >= WINDOW && !sim->past) {
        sim->past = true;
        sim->window_over.set_value();
      }
      if (!sim->past) return;
    }
    std::this_thread::sleep_for(1ms);  // past the window: only waits for the end
  };
  std::future<void> over = sim->window_over.get_future();
  testing::internal::CaptureStderr();
  HistoryRecorder recorder(always_busy, {}, pause);
  recorder.record({row(0), row(1)});
  const bool reached = over.wait_for(10s) == std::future_status::ready;
  recorder.finish(0ms);
  const std::string told = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(reached);
  const std::lock_guard lock(sim->mutex);
  EXPECT_LE(sim->tries_in_window, 12);
  EXPECT_GE(sim->tries_in_window, 4);  // still tried now and then, not given up
  // The busy line once, and the end's line naming the two rows.
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 2) << told;
  EXPECT_NE(told.find("2 rows not written by the end, dropped"), std::string::npos) << told;
}

TEST(HistoryRecorderRetries, TheWaitGrowsAndHasACeiling) {
  const std::pair<int, milliseconds> cases[] = {
      {1, 3s}, {2, 6s}, {3, 12s}, {7, 192s}, {8, 5min}, {1000, 5min},
  };
  for (const auto& [tries, delay] : cases) EXPECT_EQ(history_retry_delay(tries), delay) << tries;
}

TEST(HistoryRecorderEnd, RowsNotWrittenByTheEndAreParkedOrToldAsDropped) {
  struct Case {
    const char* name;
    WriteResult writer_gives;
    bool has_last_resort;
    WriteResult last_resort_gives;
    const char* end_says;  // "" for no line at the end
  };
  const Case cases[] = {
      {"written in time", WriteResult::written, true, WriteResult::parked, ""},
      {"busy, then parked", WriteResult::busy, true, WriteResult::parked,
       "kelvora: test: 1 row parked"},
      {"busy, parking failed", WriteResult::busy, true, WriteResult::failed,
       "kelvora: history: 1 row not written by the end, dropped: kelvora: test: no room"},
      {"busy, no last resort", WriteResult::busy, false, WriteResult::failed,
       "kelvora: history: 1 row not written by the end, dropped: kelvora: test: locked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto given = std::make_shared<std::vector<HistoryEvent>>();
    const HistoryWriter writer = [&c](const std::vector<HistoryEvent>&, std::string* error) {
      if (c.writer_gives == WriteResult::busy) *error = "kelvora: test: locked";
      return c.writer_gives;
    };
    HistoryWriter last_resort;
    if (c.has_last_resort)
      last_resort = [&c, given](const std::vector<HistoryEvent>& rows, std::string* error) {
        *given = rows;
        *error = c.last_resort_gives == WriteResult::parked ? "kelvora: test: 1 row parked"
                                                            : "kelvora: test: no room";
        return c.last_resort_gives;
      };
    testing::internal::CaptureStderr();
    {
      HistoryRecorder recorder(writer, last_resort);
      recorder.record(row(3));
      recorder.finish(300ms);
      recorder.record(row(4));  // after the end: not written, not told
    }
    const std::string told = testing::internal::GetCapturedStderr();
    const bool busy = c.writer_gives == WriteResult::busy;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), (busy ? 1 : 0) + (*c.end_says ? 1 : 0))
        << told;
    if (*c.end_says) {
      EXPECT_NE(told.find(std::string(c.end_says) + "\n"), std::string::npos) << told;
    }
    if (busy && c.has_last_resort)
      EXPECT_EQ(*given, std::vector<HistoryEvent>{row(3)});
    else
      EXPECT_TRUE(given->empty());
  }
}

}  // namespace
}  // namespace kelvora
