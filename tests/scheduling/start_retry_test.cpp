// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A break screen that could not be started is no break given: the count waits at its due point
// and the start is tried again a minute later, then every ten minutes.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "scheduling/break_timer.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

// What the break screen's start does at each try, in order; once the list runs out, it starts.
enum class Start { ok, refused, throws };

struct Case {
  const char* name;
  std::vector<Start> tries;
  // The passes (one a second, from 1) at which a start was tried.
  std::vector<int> tried_at;
};

// A one-minute interval: the first break falls due at pass 60.
const Case CASES[] = {
    {"StartsAtOnce", {Start::ok}, {60, 120, 180}},
    {"RefusedOnceTriedAMinuteLater", {Start::refused}, {60, 120, 180, 240}},
    {"ThrowsOnceTriedAMinuteLater", {Start::throws}, {60, 120, 180, 240}},
    {"ThenEveryTenMinutes",
     {Start::refused, Start::throws, Start::refused},
     {60, 120, 720, 1320, 1380, 1440}},
};

// Named in gtest's output by the case's name rather than its bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class StartRetry : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override { test::write_config_bytes(R"({"buddy": "cat", "interval": 1})"); }
};

TEST_P(StartRetry, TheCountWaitsAtItsDuePointUntilAStartGoesThrough) {
  const Case& c = GetParam();
  int pass_no = 0;
  std::vector<int> tried_at;
  std::vector<HistoryEvent> rows;
  BreakTimer timer({.start_break =
                        [&](const BreakRequest&) {
                          const std::size_t try_no = tried_at.size();
                          tried_at.push_back(pass_no);
                          const Start start = try_no < c.tries.size() ? c.tries[try_no] : Start::ok;
                          if (start == Start::throws) throw std::runtime_error("no such file");
                          return start == Start::ok;
                        },
                    .sleep = [] {},
                    .in_meeting = [] { return false; },
                    .clock = [&] { return std::int64_t{pass_no}; },
                    .record =
                        [&](std::vector<HistoryEvent> more) {
                          rows.insert(rows.end(), more.begin(), more.end());
                        },
                    .wall_clock = [&] { return QDateTime::fromSecsSinceEpoch(pass_no); }});
  std::int64_t count = 0;
  const int last = c.tried_at.back();
  std::size_t failed = 0;
  for (pass_no = 1; pass_no <= last; ++pass_no) {
    const std::size_t before = tried_at.size();
    timer.pass(count);
    if (tried_at.size() == before) continue;
    const Start start = before < c.tries.size() ? c.tries[before] : Start::ok;
    const TimerStatus status = timer.status();
    if (start == Start::ok) {
      // As after any break: the count restarts, and a full interval lies ahead.
      EXPECT_EQ(count, 0) << "pass " << pass_no;
      EXPECT_EQ(status.phase, TimerStatus::Phase::counting) << "pass " << pass_no;
      EXPECT_EQ(status.seconds_to_break, 60) << "pass " << pass_no;
    } else {
      ++failed;
      // Still due: not a break given, and not an interval away.
      EXPECT_EQ(count, 60) << "pass " << pass_no;
      EXPECT_EQ(status.phase, TimerStatus::Phase::not_shown) << "pass " << pass_no;
      EXPECT_EQ(status.seconds_to_retry, failed == 1 ? 60 : 600) << "pass " << pass_no;
    }
  }
  EXPECT_EQ(tried_at, c.tried_at);
  // Only a break that started ended a stretch of work.
  std::size_t work_rows = 0;
  for (const HistoryEvent& row : rows) work_rows += row.kind == HistoryKind::work ? 1 : 0;
  EXPECT_EQ(work_rows, c.tried_at.size() - failed);
}

INSTANTIATE_TEST_SUITE_P(Tries, StartRetry, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(StartRetryReset, AResetTakesTheWaitingBreakBackToAFullInterval) {
  test::write_config_bytes(R"({"buddy": "cat", "interval": 1})");
  int pass_no = 0;
  std::vector<int> tried_at;
  BreakTimer timer({.start_break =
                        [&](const BreakRequest&) {
                          tried_at.push_back(pass_no);
                          return tried_at.size() > 2;
                        },
                    .sleep = [] {},
                    .in_meeting = [] { return false; },
                    .clock = [&] { return std::int64_t{pass_no}; }});
  std::int64_t count = 0;
  // Two failed starts: the next try would be ten minutes off, at pass 720.
  for (pass_no = 1; pass_no <= 125; ++pass_no) timer.pass(count);
  EXPECT_EQ(timer.status().phase, TimerStatus::Phase::not_shown);
  timer.reset();
  for (; pass_no <= 240; ++pass_no) timer.pass(count);
  // The reset's pass is 126; the break falls due a full interval after it, with no wait left over.
  EXPECT_EQ(tried_at, (std::vector<int>{60, 120, 186}));
}

TEST(StartRetryMeeting, ABreakPutOffByACallCountsAgainRatherThanWaitingToBeShown) {
  test::write_config_bytes(R"({"buddy": "cat", "interval": 1})");
  int pass_no = 0;
  bool meeting = false;
  std::vector<int> tried_at;
  BreakTimer timer({.start_break =
                        [&](const BreakRequest&) {
                          tried_at.push_back(pass_no);
                          return false;
                        },
                    .sleep = [] {},
                    .in_meeting = [&] { return meeting; },
                    .clock = [&] { return std::int64_t{pass_no}; }});
  std::int64_t count = 0;
  for (pass_no = 1; pass_no <= 100; ++pass_no) timer.pass(count);
  EXPECT_EQ(timer.status().phase, TimerStatus::Phase::not_shown);
  // A call puts the waiting break off as it puts off any due break, at its first pass (101): the
  // count runs again.
  meeting = true;
  for (; pass_no <= 130; ++pass_no) timer.pass(count);
  const TimerStatus status = timer.status();
  EXPECT_EQ(status.phase, TimerStatus::Phase::counting);
  EXPECT_EQ(status.seconds_to_break, MEETING_HOLD_SECONDS - 29);
  EXPECT_EQ(tried_at, (std::vector<int>{60}));
}

}  // namespace
}  // namespace kelvora
