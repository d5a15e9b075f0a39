// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared part of the event-based idle sources.
#include "desktop/idle/idle_source.h"

namespace kelvora {

IdleSource::IdleSource(std::shared_ptr<IdleSnapshot> snapshot, const IdlePace& pace,
                       QObject* parent)
    : QObject(parent), snapshot_(std::move(snapshot)), pace_(pace) {
  recheck_timer_.setInterval(pace_.recheck_every);
  connect(&recheck_timer_, &QTimer::timeout, this, [this] { recheck(); });
  sample_timer_.setInterval(pace_.sample_every);
  connect(&sample_timer_, &QTimer::timeout, this, [this] { sample_input(); });
}

void IdleSource::watch_input(bool on) {
  if (on == sample_timer_.isActive()) return;
  if (on)
    sample_timer_.start();
  else
    sample_timer_.stop();
  input_watch_changed(on);
}

void IdleSource::report_active() {
  snapshot_->set_active();
  // Nothing to recheck: an active reading holds no break off.
  recheck_timer_.stop();
}

void IdleSource::report_idle(std::chrono::milliseconds idle_for) {
  snapshot_->set_idle(IdleSnapshot::Clock::now(), idle_for);
  if (!recheck_timer_.isActive()) recheck_timer_.start();
}

void IdleSource::confirm_idle() {
  snapshot_->confirm_idle(IdleSnapshot::Clock::now());
}

void IdleSource::report_unknown() {
  snapshot_->set_unknown();
  if (!recheck_timer_.isActive()) recheck_timer_.start();
}

}  // namespace kelvora
