// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the session's screen is locked, from the screen savers on the session bus
// (org.freedesktop.ScreenSaver, org.gnome.ScreenSaver) and systemd-logind's LockedHint on the
// system bus. Event-based: one question at start and whenever a service appears, then signals;
// while one of them says "locked" it is asked again now and then, since a lock that nothing
// confirms must not hold breaks off for ever.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <array>
#include <chrono>

#include "desktop/idle/idle_snapshot.h"

namespace kelvora {

class LockState : public QObject {
  Q_OBJECT

 public:
  // session_id: logind's id of our session; empty asks logind for the session of this process.
  LockState(QDBusConnection session_bus, QDBusConnection system_bus, QString session_id,
            QObject* parent = nullptr,
            std::chrono::milliseconds recheck_every = READING_RECHECK_EVERY);
  // The buses of this session, and XDG_SESSION_ID.
  static LockState* for_this_session(QObject* parent);

  // True while any of the services says the screen is locked.
  bool locked() const;

 Q_SIGNALS:
  void changed(bool locked);
  // A service that said otherwise now says "locked" (whether or not another said so already).
  void locked_anew();
  // Asked again, a service still says "locked".
  void confirmed();

 private Q_SLOTS:
  void _on_freedesktop_active(bool active);
  void _on_gnome_active(bool active);
  void _on_logind_properties(const QString& interface, const QVariantMap& changed,
                             const QStringList& invalidated);

 private:
  enum Witness { freedesktop, gnome, logind, witness_count };

  void _watch_screen_saver(Witness witness, const QString& service, const QString& path,
                           const char* slot);
  void _ask_screen_saver(Witness witness, const QString& service, const QString& path);
  void _find_logind_session();
  void _ask_logind();
  // What a witness said, by answer or by signal; one that fails to answer holds no lock.
  void _answered(Witness witness, bool locked);
  void _recheck();
  void _set(Witness witness, bool locked);

  QDBusConnection _session_bus;
  QDBusConnection _system_bus;
  QString _session_id;
  QString _logind_path;
  std::array<bool, witness_count> _says_locked{};
  QTimer _recheck_timer;
};

}  // namespace kelvora
