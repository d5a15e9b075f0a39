// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What one history row costs the thread that records it (the timer's, a break screen's main
// thread): a push onto the recorder's queue. Beside it, for scale, the write that the recorder's
// own thread then makes: one transaction on the SQLite file. Runs in a private temporary folder.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "history/recorder/recorder.h"
#include "history/store.h"

namespace {

QTemporaryDir* folder = nullptr;

kelvora::HistoryEvent a_break(std::int64_t n) {
  const kelvora::Stamp at{1778050800 + n, 7200};
  return kelvora::break_event(kelvora::Outcome::done, at, {at.utc + 60, 7200}, 120, "cat");
}

// On the caller's thread: the writer drains the queue beside it, as it does in the program.
void BM_RecordOneRow(benchmark::State& state) {
  kelvora::HistoryRecorder recorder(
      kelvora::store_writer(folder->filePath("record.sqlite3").toStdString()));
  std::int64_t n = 0;
  for (auto _ : state) recorder.record(a_break(++n));
  // Outside the timing, which ends with the loop.
  recorder.flush(std::chrono::seconds(60));
}
BENCHMARK(BM_RecordOneRow);

// On the writer's thread: open, check, one transaction, close.
void BM_WriteOneRowToTheFile(benchmark::State& state) {
  kelvora::HistoryStore store(folder->filePath("write.sqlite3").toStdString());
  std::int64_t n = 0;
  std::string error;
  for (auto _ : state) store.append({a_break(++n)}, &error);
}
BENCHMARK(BM_WriteOneRowToTheFile)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir temporary;
  folder = &temporary;
  // The writer reads keep_history from the settings file: a private home has none.
  qputenv("HOME", temporary.path().toLocal8Bit());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
