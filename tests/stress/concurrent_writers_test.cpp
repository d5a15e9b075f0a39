// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Several processes change their own keys at once while this one reads: no change is lost and
// no read ever falls back to the defaults.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "settings/config.h"
#include "stress/child_process.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

TEST(ConcurrentWriters, NoChangeIsLostAndNoReadFallsBack) {
  constexpr int WRITERS = 4;
  constexpr int TIMES = 150;
  // A record no fall-back could produce: a read of the defaults shows up as a missing buddy.
  Json start = DEFAULTS();
  start["buddy"] = "banana";
  start["interval"] = 45;
  save_config(start);

  std::vector<std::unique_ptr<test::ChildProcess>> writers;
  for (int w = 0; w < WRITERS; ++w)
    writers.push_back(std::make_unique<test::ChildProcess>(std::vector<std::string>{
        KELVORA_SETTINGS_WRITER, "own", "key" + std::to_string(w), std::to_string(TIMES)}));

  // Read in a loop for as long as any writer runs.
  std::vector<std::int64_t> seen(WRITERS, 0);
  int reads = 0, fallbacks = 0, went_back = 0;
  auto any_running = [&] {
    bool running = false;
    for (auto& writer : writers) running = !writer->exited() || running;
    return running;
  };
  while (any_running()) {
    Json record = load_config();
    ++reads;
    if (record["buddy"] != "banana" || record["interval"] != 45) ++fallbacks;
    for (int w = 0; w < WRITERS; ++w) {
      const Json& v = record["key" + std::to_string(w)];
      const std::int64_t now = v.is_number() ? v.get<std::int64_t>() : 0;
      if (now < seen[w]) ++went_back;
      seen[w] = std::max(seen[w], now);
    }
  }
  for (auto& writer : writers) EXPECT_EQ(writer->wait(), 0);

  EXPECT_EQ(fallbacks, 0);
  EXPECT_EQ(went_back, 0) << "a value read earlier was later missing: a change was lost";
  Json final_record = load_config();
  for (int w = 0; w < WRITERS; ++w) EXPECT_EQ(final_record["key" + std::to_string(w)], TIMES);
  EXPECT_EQ(final_record["buddy"], "banana");
  std::printf("%d writers x %d changes, %d reads while they wrote\n", WRITERS, TIMES, reads);
}

}  // namespace
}  // namespace kelvora
