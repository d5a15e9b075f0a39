// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Records history rows without making the caller wait: rows go into a queue that a thread of
// the recorder's own hands to its writer, so the timer never waits on a busy file.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "history/event/event.h"
#include "history/recorder/writer.h"

namespace kelvora {

// How long the end of a process waits for rows still queued.
inline constexpr std::chrono::milliseconds HISTORY_EXIT_FLUSH{3000};
// A batch that found the file busy waits this long before its next try, twice as long after
// each busy try in a row, up to the longest: a file locked for hours costs a few tries an hour.
inline constexpr std::chrono::milliseconds HISTORY_RETRY_FIRST{3000};
inline constexpr std::chrono::milliseconds HISTORY_RETRY_LONGEST{std::chrono::minutes(5)};

// The wait after `busy_tries` (at least 1) busy tries in a row.
std::chrono::milliseconds history_retry_delay(int busy_tries);

class HistoryRecorder {
 public:
  // Waits before a busy batch is tried again; by default a wait that finish() cuts short.
  using Pause = std::function<void(std::chrono::milliseconds delay)>;

  // Writes each batch through `writer` (see store.h for the database itself). At the end, rows
  // still not written go to `last_resort` (pending_rows.h), when given.
  explicit HistoryRecorder(HistoryWriter writer, HistoryWriter last_resort = {}, Pause pause = {});
  // finish(HISTORY_EXIT_FLUSH), then leaves the thread to the process's end.
  ~HistoryRecorder();
  HistoryRecorder(const HistoryRecorder&) = delete;
  HistoryRecorder& operator=(const HistoryRecorder&) = delete;

  // Queues the rows and returns at once; nothing when keep_history is off (read by the writer).
  // Failures are reported by the writer, one stderr line each, and never reach the caller.
  void record(std::vector<HistoryEvent> events);
  void record(HistoryEvent event) { record(std::vector<HistoryEvent>{std::move(event)}); }

  // Waits until every queued row is written or given up, or `limit` has passed; true when the
  // queue is empty.
  bool flush(std::chrono::milliseconds limit);

  // The end of the recording: a batch waiting for its next try is tried at once, and whatever
  // is still not written after `limit` goes to the last resort or is dropped, said in one line
  // on stderr. Only the first call does anything; rows recorded after it are not written.
  void finish(std::chrono::milliseconds limit = HISTORY_EXIT_FLUSH);

 private:
  struct State;
  static void _run(const std::shared_ptr<State>& state);
  std::shared_ptr<State> _state;
};

}  // namespace kelvora
