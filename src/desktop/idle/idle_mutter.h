// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Idle time from GNOME's compositor over the session bus (org.gnome.Mutter.IdleMonitor): one idle
// watch at the notice time, then a user-active watch for the return; nothing is polled while the
// user is present.
#pragma once

#include <QDBusConnection>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "desktop/idle/idle_source.h"

class QDBusServiceWatcher;

namespace kelvora {

class MutterIdleSource : public IdleSource {
  Q_OBJECT

 public:
  static inline const QString SERVICE = QStringLiteral("org.gnome.Mutter.IdleMonitor");
  static inline const QString PATH = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
  static inline const QString INTERFACE = QStringLiteral("org.gnome.Mutter.IdleMonitor");

  // nullptr when `bus` is not connected. Nothing waits for the bus here: the reading is unknown
  // until the monitor first answers, and stays so while nobody owns its name.
  static MutterIdleSource* start(QDBusConnection bus, std::shared_ptr<IdleSnapshot> snapshot,
                                 const IdlePace& pace, QObject* parent);
  ~MutterIdleSource() override;

 private Q_SLOTS:
  void _on_watch_fired(uint id);

 private:
  MutterIdleSource(QDBusConnection bus, std::shared_ptr<IdleSnapshot> snapshot,
                   const IdlePace& pace, QObject* parent);
  void _measure();
  void _recheck() override { _measure(); }
  void _sample_input() override;
  void _call(const QString& method, const QVariantList& args,
             std::function<void(const QVariant&)> handler, std::function<void()> failed);

  QDBusConnection _bus;
  QDBusServiceWatcher* _owner_watcher = nullptr;
  uint _idle_watch = 0;
  uint _active_watch = 0;
  bool _idle_watch_pending = false;
  bool _active_watch_pending = false;
  // Methods whose last call failed, so a monitor that keeps failing prints one line, not one a
  // minute.
  QSet<QString> _failing;
  // Bumped when the monitor's owner changes, so replies from the old owner are dropped.
  unsigned _generation = 0;
};

}  // namespace kelvora
