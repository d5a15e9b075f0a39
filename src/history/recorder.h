// Records history rows without making the caller wait: rows go into a queue that a thread of
// the recorder's own hands to its writer, so the timer never waits on a busy file.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "history/event.h"
#include "history/writer.h"

namespace kelvora {

// How long the end of a process waits for rows still queued.
inline constexpr std::chrono::milliseconds HISTORY_EXIT_FLUSH{3000};
// How long a batch waits before it tries a file that another writer held locked.
inline constexpr std::chrono::milliseconds HISTORY_RETRY_AFTER{1000};

class HistoryRecorder {
 public:
  // Writes each batch through `writer` (see store.h for the database itself).
  explicit HistoryRecorder(HistoryWriter writer);
  // Waits at most HISTORY_EXIT_FLUSH for the queue, then leaves the thread to the process's end.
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

 private:
  struct State;
  static void run(const std::shared_ptr<State>& state);
  std::shared_ptr<State> _state;
};

}  // namespace kelvora
