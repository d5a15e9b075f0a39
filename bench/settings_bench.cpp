// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tray process pays every second: one read of the settings, one whole timer pass.
// Runs against a real settings file in a private temporary home.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "scheduling/break_timer.h"
#include "settings/config.h"

namespace {

void BM_GetInterval(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kelvora::get("interval"));
}
BENCHMARK(BM_GetInterval);

// One pass with a no-op sleep; the interval is long enough that no break falls due.
void BM_TimerPass(benchmark::State& state) {
  kelvora::BreakTimer timer({.start_break = [](const kelvora::BreakRequest&) { return true; },
                             .sleep = [] {},
                             .in_meeting = [] { return false; }});
  std::int64_t count = 0;
  for (auto _ : state) {
    timer.pass(count);
    if (count > 3000) count = 0;
  }
}
BENCHMARK(BM_TimerPass);

// The rare pass at a due time with a running snooze: reads the deadline too.
void BM_SetConfig(benchmark::State& state) {
  for (auto _ : state) kelvora::set_config("snooze_until", nullptr);
}
BENCHMARK(BM_SetConfig);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  kelvora::Json record = kelvora::DEFAULTS();
  record["buddy"] = "cat";
  kelvora::save_config(record);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
