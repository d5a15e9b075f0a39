// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared part of the event-based idle sources.
#include "desktop/idle/idle_source.h"

namespace kelvora {

IdleSource::IdleSource(std::shared_ptr<IdleSnapshot> snapshot, const IdlePace& pace,
                       QObject* parent)
    : QObject(parent), _snapshot(std::move(snapshot)), _pace(pace) {
  _recheck_timer.setInterval(_pace.recheck_every);
  connect(&_recheck_timer, &QTimer::timeout, this, [this] { _recheck(); });
  _sample_timer.setInterval(_pace.sample_every);
  connect(&_sample_timer, &QTimer::timeout, this, [this] { _sample_input(); });
}

void IdleSource::watch_input(bool on) {
  if (on == _sample_timer.isActive()) return;
  if (on)
    _sample_timer.start();
  else
    _sample_timer.stop();
  _input_watch_changed(on);
}

void IdleSource::_report_active() {
  _snapshot->set_active();
  // Nothing to recheck: an active reading holds no break off.
  _recheck_timer.stop();
}

void IdleSource::_report_idle(std::chrono::milliseconds idle_for) {
  _snapshot->set_idle(IdleSnapshot::Clock::now(), idle_for);
  if (!_recheck_timer.isActive()) _recheck_timer.start();
}

void IdleSource::_confirm_idle() {
  _snapshot->confirm_idle(IdleSnapshot::Clock::now());
}

void IdleSource::_report_unknown() {
  _snapshot->set_unknown();
  if (!_recheck_timer.isActive()) _recheck_timer.start();
}

}  // namespace kelvora
