// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Processes and threads write at once while another reads, as the tray process, break screens
// and the History window do: every row arrives, once.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <thread>

#include "history/recorder/recorder.h"
#include "history/store.h"
#include "stress/child_process.h"

namespace kelvora {
namespace {

// Three child processes and two threads each record 150 rows into one file while the main thread
// keeps reading it. The tag names the writer and planned_seconds runs from 0 to 149, so the two
// together identify a row. At the end the file must hold 750 rows, with no read having failed.
TEST(HistoryWriters, ProcessesAndThreadsAtOnceLoseNoRow) {
  constexpr int PROCESSES = 3, THREADS = 2, ROWS = 150;
  QTemporaryDir folder;
  const std::string path = folder.filePath("history.sqlite3").toStdString();

  std::vector<std::unique_ptr<test::ChildProcess>> processes;
  for (int p = 0; p < PROCESSES; ++p)
    processes.push_back(std::make_unique<test::ChildProcess>(std::vector<std::string>{
        KELVORA_HISTORY_WRITER, path, "process" + std::to_string(p), std::to_string(ROWS)}));
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t)
    threads.emplace_back([&, t] {
      HistoryRecorder recorder(store_writer(path));
      for (int n = 0; n < ROWS; ++n) {
        const Stamp at{1778050800 + n, 0};
        recorder.record(break_event(Outcome::skipped, at, at, n, "thread" + std::to_string(t)));
        // Waits for each row before recording the next, so rows do not gather into one large write
        // and the writers keep competing for the file.
        recorder.flush(std::chrono::seconds(30));
      }
    });

  const HistoryStore store(path);
  int reads = 0, failed_reads = 0;
  auto running = [&] {
    bool any = false;
    // exited() stands first so that every process is polled in each round, even once one is known
    // to be running.
    for (auto& process : processes) any = !process->exited() || any;
    return any;
  };
  while (running()) {
    std::string error;
    failed_reads += store.read(&error) ? 0 : 1;
    ++reads;
  }
  // The reading loop watches only the processes; threads may still be writing when it ends, so
  // they are joined before the final count.
  for (auto& thread : threads) thread.join();
  for (auto& process : processes) EXPECT_EQ(process->wait(), 0);

  std::string error;
  const auto rows = store.read(&error);
  ASSERT_TRUE(rows) << error;
  std::map<std::string, std::set<std::int64_t>> seen;
  // A set ignores repeats, so 150 numbers for each of 5 tags rules out a lost row, and the total
  // of 750 rules out a doubled one.
  for (const HistoryEvent& event : *rows) seen[event.buddy].insert(*event.planned_seconds);
  EXPECT_EQ(rows->size(), static_cast<std::size_t>((PROCESSES + THREADS) * ROWS));
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(PROCESSES + THREADS));
  for (const auto& [tag, numbers] : seen) EXPECT_EQ(numbers.size(), std::size_t{ROWS}) << tag;
  EXPECT_EQ(failed_reads, 0);
  std::printf("%d writers x %d rows, %d reads while they wrote\n", PROCESSES + THREADS, ROWS,
              reads);
}

}  // namespace
}  // namespace kelvora
