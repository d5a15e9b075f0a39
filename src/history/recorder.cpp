// The writer thread starts with the first row, so a process that records nothing runs none.
#include "history/recorder.h"

#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

#include "settings/config.h"
#include "settings/switches.h"

namespace kelvora {

struct HistoryRecorder::State {
  explicit State(HistoryWriter writer) : write(std::move(writer)) {}
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<HistoryEvent> queue;
  bool writing = false;  // a batch is out of the queue and not yet settled
  bool stop = false;
  bool started = false;
  // Writer thread only.
  HistoryWriter write;
  std::string last_line;     // each failure is told once, until it changes or clears
  std::string last_warning;  // the same for a keep_history that is not true or false
};

HistoryRecorder::HistoryRecorder(HistoryWriter writer)
    : _state(std::make_shared<State>(std::move(writer))) {}

HistoryRecorder::~HistoryRecorder() {
  flush(HISTORY_EXIT_FLUSH);
  const std::lock_guard lock(_state->mutex);
  _state->stop = true;
  _state->changed.notify_all();
}

void HistoryRecorder::record(std::vector<HistoryEvent> events) {
  if (events.empty()) return;
  const std::lock_guard lock(_state->mutex);
  for (HistoryEvent& event : events) _state->queue.push_back(std::move(event));
  if (!_state->started) {
    _state->started = true;
    // Detached: a writer stuck on a locked file must not hold up the end of the process.
    std::thread(run, _state).detach();
  }
  _state->changed.notify_all();
}

bool HistoryRecorder::flush(std::chrono::milliseconds limit) {
  std::unique_lock lock(_state->mutex);
  return _state->changed.wait_for(lock, limit,
                                  [&] { return _state->queue.empty() && !_state->writing; });
}

void HistoryRecorder::run(const std::shared_ptr<State>& state) {
  const auto tell = [&](const std::string& line) {
    if (!line.empty() && line != state->last_line) std::cerr << line << std::endl;
    state->last_line = line;
  };
  std::unique_lock lock(state->mutex);
  while (true) {
    state->changed.wait(lock, [&] { return state->stop || !state->queue.empty(); });
    if (state->queue.empty()) return;
    std::vector<HistoryEvent> batch(std::make_move_iterator(state->queue.begin()),
                                    std::make_move_iterator(state->queue.end()));
    state->queue.clear();
    state->writing = true;
    lock.unlock();

    std::string warning;
    const bool keep = switch_on(load_config(), KEEP_HISTORY, &warning);
    if (!warning.empty() && warning != state->last_warning) std::cerr << warning << std::endl;
    state->last_warning = warning;
    std::string line;
    const WriteResult result = keep ? state->write(batch, &line) : WriteResult::written;
    tell(line);

    lock.lock();
    if (result == WriteResult::busy) {
      // Back to the front, in order, and tried again a little later (or at the end's flush).
      state->queue.insert(state->queue.begin(), std::make_move_iterator(batch.begin()),
                          std::make_move_iterator(batch.end()));
      state->writing = false;
      if (state->changed.wait_for(lock, HISTORY_RETRY_AFTER, [&] { return state->stop; })) return;
      continue;
    }
    state->writing = false;
    state->changed.notify_all();
  }
}

}  // namespace kelvora
