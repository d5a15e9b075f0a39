// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks every signal of the session on the GUI thread and hands the answers to the reader's thread.
// A reading waits briefly for this round's answers; a signal that is slow or silent counts with
// its answer from just before, or not at all.
#include <QMetaObject>
#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "desktop/busy/busy_probes.h"
#include "desktop/busy/busy_signals.h"

namespace kelvora {

namespace {

using Clock = std::chrono::steady_clock;

// An answer older than this is from an earlier question, not the one being read.
constexpr std::chrono::seconds ANSWER_KEEP{5};

struct ProbeAnswer {
  bool pending = false;
  std::optional<BusyReason> answer;
  Clock::time_point at{};
};

}  // namespace

struct BusySignals::Shared {
  std::mutex mutex;
  std::condition_variable answered;
  BusySignals* owner = nullptr;
  std::chrono::milliseconds wait{};
  std::chrono::milliseconds first_wait{};
  std::vector<ProbeAnswer> answers;

  // Under the mutex. Whether every signal has answered since `asked_at`, or one said busy then.
  bool settled(Clock::time_point asked_at) const {
    bool all = true;
    for (const ProbeAnswer& slot : answers) {
      const bool fresh = slot.at >= asked_at;
      if (fresh && slot.answer && *slot.answer != BusyReason::none) return true;
      all = all && fresh;
    }
    return all;
  }

  // Under the mutex. Whether a signal still to answer has no recent answer to go with.
  bool waiting_for_first(Clock::time_point asked_at) const {
    for (const ProbeAnswer& slot : answers) {
      if (slot.at < asked_at - ANSWER_KEEP) return true;
    }
    return false;
  }

  // Under the mutex. The first busy reason among the recent answers; none when they all say not
  // busy; nullopt when none is recent.
  std::optional<BusyReason> reading(Clock::time_point asked_at) const {
    std::optional<BusyReason> result;
    for (const ProbeAnswer& slot : answers) {
      if (!slot.answer || slot.at < asked_at - ANSWER_KEEP) continue;
      if (*slot.answer != BusyReason::none) return slot.answer;
      result = BusyReason::none;
    }
    return result;
  }
};

BusySignals::BusySignals(QObject* parent)
    : BusySignals(session_busy_probes(), BUSY_ANSWER_WAIT, BUSY_FIRST_ANSWER_WAIT, parent) {}

BusySignals::BusySignals(std::vector<std::unique_ptr<BusyProbe>> probes,
                         std::chrono::milliseconds wait, std::chrono::milliseconds first_wait,
                         QObject* parent)
    : QObject(parent), _probes(std::move(probes)), _shared(std::make_shared<Shared>()) {
  _shared->owner = this;
  _shared->wait = wait;
  _shared->first_wait = std::max(wait, first_wait);
  _shared->answers.resize(_probes.size());
}

BusySignals::~BusySignals() {
  std::lock_guard lock(_shared->mutex);
  _shared->owner = nullptr;
  _shared->answered.notify_all();
}

QStringList BusySignals::signal_names() const {
  QStringList names;
  for (const auto& probe : _probes) names.append(QString::fromUtf8(probe->name()));
  return names;
}

void BusySignals::_ask_all() {
  for (std::size_t i = 0; i < _probes.size(); ++i) {
    {
      std::lock_guard lock(_shared->mutex);
      // A question still open is not asked again: a silent signal must not pile them up.
      if (_shared->answers[i].pending) continue;
      _shared->answers[i].pending = true;
    }
    std::weak_ptr<Shared> weak = _shared;
    _probes[i]->ask([weak, i](std::optional<BusyReason> answer) {
      const auto shared = weak.lock();
      if (!shared) return;
      std::lock_guard lock(shared->mutex);
      ProbeAnswer& slot = shared->answers[i];
      slot.pending = false;
      slot.answer = answer;
      slot.at = Clock::now();
      shared->answered.notify_all();
    });
  }
}

BusyReader BusySignals::reader() const {
  return [shared = _shared]() -> std::optional<BusyReason> {
    std::unique_lock lock(shared->mutex);
    if (!shared->owner || shared->answers.empty()) return std::nullopt;
    const Clock::time_point asked_at = Clock::now();
    BusySignals* owner = shared->owner;
    if (QThread::currentThread() == owner->thread()) {
      // The answers come through this thread's event loop, so waiting here would only delay them.
      lock.unlock();
      owner->_ask_all();
      lock.lock();
      return shared->reading(asked_at);
    }
    // Posted under the mutex: the destructor, which takes it first, then drops the posted call.
    QMetaObject::invokeMethod(
        owner, [owner] { owner->_ask_all(); }, Qt::QueuedConnection);
    const auto done = [&] { return !shared->owner || shared->settled(asked_at); };
    if (!shared->answered.wait_for(lock, shared->wait, done) && shared->waiting_for_first(asked_at))
      shared->answered.wait_for(lock, shared->first_wait - shared->wait, done);
    return shared->reading(asked_at);
  };
}

}  // namespace kelvora
