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
  void on_freedesktop_active(bool active);
  void on_gnome_active(bool active);
  void on_logind_properties(const QString& interface, const QVariantMap& changed,
                            const QStringList& invalidated);

 private:
  enum Witness { FREEDESKTOP, GNOME, LOGIND, WITNESS_COUNT };

  void watch_screen_saver(Witness witness, const QString& service, const QString& path,
                          const char* slot);
  void ask_screen_saver(Witness witness, const QString& service, const QString& path);
  void find_logind_session();
  void ask_logind();
  // What a witness said, by answer or by signal; one that fails to answer holds no lock.
  void answered(Witness witness, bool locked);
  void recheck();
  void set(Witness witness, bool locked);

  QDBusConnection session_bus_;
  QDBusConnection system_bus_;
  QString session_id_;
  QString logind_path_;
  std::array<bool, WITNESS_COUNT> says_locked_{};
  QTimer recheck_timer_;
};

}  // namespace kelvora
