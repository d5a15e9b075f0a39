// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The idle monitor where the system answers idle time on any thread (Windows, macOS): the reader
// asks it directly, so nothing runs between readings. A locked screen takes no input, so its
// time counts as idle anyway.
#include <QString>

#include "desktop/idle/idle_monitor.h"
#include "desktop/idle/system_idle.h"

namespace kelvora {

IdleMonitor::IdleMonitor(QObject* parent) : IdleMonitor(IDLE_NOTICE_AFTER, parent) {}

IdleMonitor::IdleMonitor(std::chrono::seconds, QObject* parent) : QObject(parent) {
  if (!system_idle_seconds()) {
    _reader = [] { return std::optional<SessionActivity>(); };
    return;
  }
  _source_name = QString::fromLatin1(system_idle_source_name());
  _reader = []() -> std::optional<SessionActivity> {
    const auto idle = system_idle_seconds();
    if (!idle) return std::nullopt;
    return SessionActivity{*idle, false};
  };
}

IdleMonitor::~IdleMonitor() = default;

}  // namespace kelvora
