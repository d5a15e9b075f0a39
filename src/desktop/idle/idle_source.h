// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every event-based idle source shares: its readings go into the snapshot, an idle reading is
// asked again while it lasts, and while a lock is reported it can watch input more closely than
// its notice time.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>

#include "desktop/idle/idle_snapshot.h"

namespace kelvora {

// How often a source reports and asks. Defaults serve the tray; tests run the same code faster.
struct IdlePace {
  IdlePace(std::chrono::milliseconds notice_after) : notice_after(notice_after) {}

  std::chrono::milliseconds notice_after;
  std::chrono::milliseconds recheck_every = READING_RECHECK_EVERY;
  // Input watch while locked: one sample this often, saying whether input came within input_gap.
  std::chrono::milliseconds sample_every = std::chrono::seconds(5);
  std::chrono::milliseconds input_gap = std::chrono::seconds(10);
  // A question over the session bus with no answer by then counts as a failed one.
  std::chrono::milliseconds reply_timeout = std::chrono::seconds(25);
};

class IdleSource : public QObject {
  Q_OBJECT

 public:
  // While on, input_sampled comes every sample_every. Costs wake-ups, so only while locked.
  void watch_input(bool on);
  const IdlePace& pace() const { return _pace; }

 Q_SIGNALS:
  // Whether input came within the last input_gap.
  void input_sampled(bool input_recent);

 protected:
  IdleSource(std::shared_ptr<IdleSnapshot> snapshot, const IdlePace& pace, QObject* parent);

  void _report_active();
  void _report_idle(std::chrono::milliseconds idle_for);
  // The source's answer leaves its idle reading as it was.
  void _confirm_idle();
  // The source failed to answer: unknown until it does, and asked again meanwhile.
  void _report_unknown();
  void _report_input(bool input_recent) { Q_EMIT input_sampled(input_recent); }

  // Asks the reading again; answers through the report_ functions, or not at all.
  virtual void _recheck() = 0;
  // Answers through report_input, or not at all.
  virtual void _sample_input() = 0;
  virtual void _input_watch_changed(bool /*on*/) {}

  std::shared_ptr<IdleSnapshot> _snapshot;

 private:
  IdlePace _pace;
  QTimer _recheck_timer;
  QTimer _sample_timer;
};

}  // namespace kelvora
