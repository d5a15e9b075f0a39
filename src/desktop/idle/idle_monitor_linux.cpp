// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The idle monitor on Linux: the first source this session offers, fed by events into a snapshot
// that the timer thread reads.
#include <QDBusConnection>
#include <algorithm>

#include "desktop/idle/idle_monitor.h"
#include "desktop/idle/idle_mutter.h"
#include "desktop/idle/idle_plan.h"
#include "desktop/idle/idle_snapshot.h"
#include "desktop/idle/idle_wayland.h"
#include "desktop/idle/idle_xsync.h"
#include "desktop/idle/lock_state.h"
#include "desktop/idle/lock_watch.h"

namespace kelvora {

namespace {

// Starts one kind of source; sets `name` when the session offers it.
IdleSource* start_source(IdleSourceKind kind, const std::shared_ptr<IdleSnapshot>& snapshot,
                         const IdlePace& pace, QObject* parent, QString& name) {
  switch (kind) {
    case IdleSourceKind::wayland_protocol:
      if (auto* source = WaylandIdleSource::start(snapshot, pace, parent)) {
        name = source->protocol_name();
        return source;
      }
      return nullptr;
    case IdleSourceKind::mutter:
      if (auto* source =
              MutterIdleSource::start(QDBusConnection::sessionBus(), snapshot, pace, parent)) {
        name = MutterIdleSource::SERVICE;
        return source;
      }
      return nullptr;
    case IdleSourceKind::xsync:
      if (auto* source = XSyncIdleSource::start(snapshot, pace, parent)) {
        name = QStringLiteral("XSync IDLETIME");
        return source;
      }
      return nullptr;
  }
  return nullptr;
}

}  // namespace

IdleMonitor::IdleMonitor(QObject* parent) : IdleMonitor(IDLE_NOTICE_AFTER, parent) {}

IdleMonitor::IdleMonitor(std::chrono::seconds notice_after, QObject* parent) : QObject(parent) {
  // A notice of 0 would leave the X11 alarm no value below it to fall back to.
  notice_after = std::max(notice_after, std::chrono::seconds(1));
  auto snapshot = std::make_shared<IdleSnapshot>();
  IdleSource* source = nullptr;
  for (IdleSourceKind kind : plan_idle_sources(this_session_facts())) {
    if ((source = start_source(kind, snapshot, IdlePace(notice_after), this, _source_name))) break;
  }
  if (source == nullptr) {
    _reader = [] { return std::optional<SessionActivity>(); };
    return;
  }
  watch_lock(*LockState::for_this_session(source), *source, snapshot);
  // The reader holds the snapshot itself, so it stays valid on the timer thread after we are gone.
  _reader = [snapshot] { return snapshot->read(IdleSnapshot::Clock::now()); };
}

IdleMonitor::~IdleMonitor() = default;

}  // namespace kelvora
