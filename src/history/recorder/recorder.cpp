// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The writer thread starts with the first row, so a process that records nothing runs none.
#include "history/recorder/recorder.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "log/categories.h"
#include "settings/config.h"
#include "settings/switches.h"

namespace kelvora {

std::chrono::milliseconds history_retry_delay(int busy_tries) {
  std::chrono::milliseconds delay = HISTORY_RETRY_FIRST;
  for (int n = 1; n < busy_tries && delay < HISTORY_RETRY_LONGEST; ++n) delay *= 2;
  return std::min(delay, HISTORY_RETRY_LONGEST);
}

struct HistoryRecorder::State {
  State(HistoryWriter writer, HistoryWriter fallback, Pause wait)
      : last_resort(std::move(fallback)), write(std::move(writer)), pause(std::move(wait)) {}
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<HistoryEvent> queue;
  std::vector<HistoryEvent> in_flight;  // the batch the writer has, until it is settled
  bool writing = false;                 // a batch is out of the queue and not yet settled
  bool hurry = false;                   // the end is near: no more waiting between tries
  bool stop = false;
  bool started = false;
  bool finished = false;
  std::string last_busy;      // why the last try failed, for the end's line
  HistoryWriter last_resort;  // finish() only
  // Writer thread only.
  HistoryWriter write;
  Pause pause;
  int busy_tries = 0;
  std::string last_line;     // each failure is told once, until it changes or clears
  std::string last_warning;  // the same for a keep_history that is not true or false
};

HistoryRecorder::HistoryRecorder(HistoryWriter writer, HistoryWriter last_resort, Pause pause)
    : _state(std::make_shared<State>(std::move(writer), std::move(last_resort), std::move(pause))) {
}

HistoryRecorder::~HistoryRecorder() {
  finish(HISTORY_EXIT_FLUSH);
}

void HistoryRecorder::record(std::vector<HistoryEvent> events) {
  if (events.empty()) return;
  const std::lock_guard lock(_state->mutex);
  for (HistoryEvent& event : events) _state->queue.push_back(std::move(event));
  if (!_state->started) {
    _state->started = true;
    // Detached: a writer stuck on a locked file must not hold up the end of the process.
    std::thread(_run, _state).detach();
  }
  _state->changed.notify_all();
}

bool HistoryRecorder::flush(std::chrono::milliseconds limit) {
  std::unique_lock lock(_state->mutex);
  return _state->changed.wait_for(lock, limit,
                                  [&] { return _state->queue.empty() && !_state->writing; });
}

void HistoryRecorder::finish(std::chrono::milliseconds limit) {
  {
    const std::lock_guard lock(_state->mutex);
    if (_state->finished) return;
    _state->finished = true;
    _state->hurry = true;
    _state->changed.notify_all();
  }
  flush(limit);
  std::vector<HistoryEvent> left;
  std::string why;
  {
    const std::lock_guard lock(_state->mutex);
    _state->stop = true;
    _state->changed.notify_all();
    // The batch still with the writer may yet arrive; parked again it is taken in once.
    left = _state->in_flight;
    left.insert(left.end(), _state->queue.begin(), _state->queue.end());
    _state->queue.clear();
    why = _state->last_busy;
  }
  if (left.empty() || !switch_on(load_config(), KEEP_HISTORY)) return;
  std::string line;
  if (_state->last_resort && _state->last_resort(left, &line) == WriteResult::parked) {
    qCWarning(log_history, "%s", line.c_str());
    return;
  }
  if (!line.empty()) why = line;
  qCWarning(log_history, "kelvora: history: %zu %s not written by the end, dropped: %s",
            left.size(), left.size() == 1 ? "row" : "rows",
            why.empty() ? "the writer did not finish in time" : why.c_str());
}

void HistoryRecorder::_run(const std::shared_ptr<State>& state) {
  const auto tell = [&](const std::string& line) {
    if (!line.empty() && line != state->last_line) qCWarning(log_history, "%s", line.c_str());
    state->last_line = line;
  };
  std::unique_lock lock(state->mutex);
  while (true) {
    state->changed.wait(lock, [&] { return state->stop || !state->queue.empty(); });
    if (state->stop) return;
    std::vector<HistoryEvent> batch(state->queue.begin(), state->queue.end());
    state->queue.clear();
    state->in_flight = batch;
    state->writing = true;
    lock.unlock();

    std::string warning;
    const bool keep = switch_on(load_config(), KEEP_HISTORY, &warning);
    if (!warning.empty() && warning != state->last_warning)
      qCWarning(log_settings, "%s", warning.c_str());
    state->last_warning = warning;
    std::string line;
    const WriteResult result = keep ? state->write(batch, &line) : WriteResult::written;
    tell(line);

    lock.lock();
    state->in_flight.clear();
    state->writing = false;
    if (state->stop) {
      // The end has come and taken what was left; it no longer waits for this batch.
      state->changed.notify_all();
      return;
    }
    if (result != WriteResult::busy) {
      state->busy_tries = 0;
      state->last_busy.clear();
      state->changed.notify_all();
      continue;
    }
    // Back to the front, in order, and tried again later: sooner at the end, less often the
    // longer the file stays busy.
    state->queue.insert(state->queue.begin(), std::make_move_iterator(batch.begin()),
                        std::make_move_iterator(batch.end()));
    state->last_busy = line;
    const auto delay = history_retry_delay(++state->busy_tries);
    state->changed.notify_all();
    if (state->hurry) continue;
    if (state->pause) {
      lock.unlock();
      state->pause(delay);
      lock.lock();
    } else {
      state->changed.wait_for(lock, delay, [&] { return state->stop || state->hurry; });
    }
  }
}

}  // namespace kelvora
