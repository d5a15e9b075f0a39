// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A separate process that records rows one at a time into a history file, as a tray process or
// a break screen does: history_writer <path> <tag> <count>. Prints "done" when all are queued.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "history/recorder/recorder.h"
#include "history/store.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const std::string tag = argv[2];
  const int count = std::atoi(argv[3]);
  kelvora::HistoryRecorder recorder(kelvora::store_writer(argv[1]));
  for (int n = 0; n < count; ++n) {
    const kelvora::Stamp at{1778050800 + n, 0};
    recorder.record(kelvora::break_event(kelvora::Outcome::completed, at, at, n, tag));
    recorder.flush(std::chrono::seconds(30));  // one transaction per row: the most contention
  }
  std::puts("done");
  return recorder.flush(std::chrono::seconds(30)) ? 0 : 1;
}
