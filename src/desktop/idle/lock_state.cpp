// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lock state from the session's screen saver and from logind, each kept separately so one
// service saying "unlocked" cannot hide another that says "locked".
#include "desktop/idle/lock_state.h"

#include <unistd.h>

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <algorithm>

namespace kelvora {

namespace {

const QString FREEDESKTOP_SERVICE = QStringLiteral("org.freedesktop.ScreenSaver");
const QString FREEDESKTOP_PATH = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString GNOME_SERVICE = QStringLiteral("org.gnome.ScreenSaver");
const QString GNOME_PATH = QStringLiteral("/org/gnome/ScreenSaver");
const QString LOGIND_SERVICE = QStringLiteral("org.freedesktop.login1");
const QString LOGIND_SESSION = QStringLiteral("org.freedesktop.login1.Session");
const QString PROPERTIES = QStringLiteral("org.freedesktop.DBus.Properties");

// Calls `message` on `bus` without blocking and hands a successful reply to `handler`, an error
// or time-out to `failed`.
template <typename Reply, typename Handler, typename Failed>
void ask(QObject* context, const QDBusConnection& bus, const QDBusMessage& message, Handler handler,
         Failed failed) {
  // The watcher is a child of `context` and the connection is bound to it as well, so once
  // `context` is destroyed neither handler runs, and handlers may capture its `this`.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), context);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                   [watcher, handler, failed] {
                     // Deletion is deferred because this code runs inside the watcher's own signal
                     // and still reads the reply from it below.
                     watcher->deleteLater();
                     QDBusPendingReply<Reply> reply = *watcher;
                     // A reply whose type does not match `Reply` is an error to QDBusPendingReply
                     // too, so `handler` sees only values of the expected type.
                     if (reply.isError())
                       failed();
                     else
                       handler(reply.value());
                   });
}

}  // namespace

LockState::LockState(QDBusConnection session_bus, QDBusConnection system_bus, QString session_id,
                     QObject* parent, std::chrono::milliseconds recheck_every)
    : QObject(parent),
      _session_bus(std::move(session_bus)),
      _system_bus(std::move(system_bus)),
      _session_id(std::move(session_id)) {
  _recheck_timer.setInterval(recheck_every);
  connect(&_recheck_timer, &QTimer::timeout, this, &LockState::_recheck);
  // A bus that is not connected is skipped; its witnesses then keep their initial false and never
  // count as a lock.
  if (_session_bus.isConnected()) {
    _watch_screen_saver(freedesktop, FREEDESKTOP_SERVICE, FREEDESKTOP_PATH,
                        SLOT(_on_freedesktop_active(bool)));
    _watch_screen_saver(gnome, GNOME_SERVICE, GNOME_PATH, SLOT(_on_gnome_active(bool)));
  }
  if (_system_bus.isConnected()) _find_logind_session();
}

LockState* LockState::for_this_session(QObject* parent) {
  return new LockState(QDBusConnection::sessionBus(), QDBusConnection::systemBus(),
                       qEnvironmentVariable("XDG_SESSION_ID"), parent);
}

bool LockState::locked() const {
  return std::any_of(_says_locked.begin(), _says_locked.end(), [](bool b) { return b; });
}

// Subscribes to signals first and asks afterwards, so a change that happens while the question is
// under way is still delivered.
void LockState::_watch_screen_saver(Witness witness, const QString& service, const QString& path,
                                    const char* slot) {
  // Naming the service makes Qt deliver only signals sent by its current owner. KDE sends
  // ActiveChanged from more than one path, so any path will do.
  _session_bus.connect(service, QString(), service, QStringLiteral("ActiveChanged"), this, slot);
  auto* owner = new QDBusServiceWatcher(service, _session_bus,
                                        QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this, witness, service, path](const QString&, const QString&, const QString& now) {
            // A screen saver that goes away can no longer hold the screen locked.
            _set(witness, false);
            // `now` is empty when the service left the bus without a successor. A new owner is
            // asked afresh, and since the entry was just cleared, its "locked" counts as a new
            // lock, not as a confirmation of the old one.
            if (!now.isEmpty()) _ask_screen_saver(witness, service, path);
          });
  _ask_screen_saver(witness, service, path);
}

// A failed call is taken as "not locked", so a service that is absent or hangs clears its own
// entry and leaves the other witnesses alone.
void LockState::_ask_screen_saver(Witness witness, const QString& service, const QString& path) {
  ask<bool>(
      this, _session_bus,
      QDBusMessage::createMethodCall(service, path, service, QStringLiteral("GetActive")),
      [this, witness](bool active) { _answered(witness, active); },
      [this, witness] { _answered(witness, false); });
}

void LockState::_on_freedesktop_active(bool active) {
  _answered(freedesktop, active);
}
void LockState::_on_gnome_active(bool active) {
  _answered(gnome, active);
}

void LockState::_find_logind_session() {
  const QString manager_path = QStringLiteral("/org/freedesktop/login1");
  const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
  // An empty session id makes logind look the session up by our process id; otherwise the id is
  // passed as it is.
  QDBusMessage message = _session_id.isEmpty()
                             ? QDBusMessage::createMethodCall(LOGIND_SERVICE, manager_path, manager,
                                                              QStringLiteral("GetSessionByPID"))
                                   << static_cast<uint>(::getpid())
                             : QDBusMessage::createMethodCall(LOGIND_SERVICE, manager_path, manager,
                                                              QStringLiteral("GetSession"))
                                   << _session_id;
  ask<QDBusObjectPath>(
      this, _system_bus, message,
      [this](const QDBusObjectPath& path) {
        // The path is kept because later questions need it. If the lookup fails it stays empty and
        // logind's entry stays false.
        _logind_path = path.path();
        _system_bus.connect(LOGIND_SERVICE, _logind_path, PROPERTIES,
                            QStringLiteral("PropertiesChanged"), this,
                            SLOT(_on_logind_properties(QString, QVariantMap, QStringList)));
        _ask_logind();
      },
      [] {});
}

void LockState::_ask_logind() {
  QDBusMessage message = QDBusMessage::createMethodCall(LOGIND_SERVICE, _logind_path, PROPERTIES,
                                                        QStringLiteral("Get"))
                         << LOGIND_SESSION << QStringLiteral("LockedHint");
  ask<QDBusVariant>(
      this, _system_bus, message,
      [this](const QDBusVariant& value) {
        // The property arrives wrapped in a variant; a value of any type but bool reads as not
        // locked.
        _answered(logind, value.variant().typeId() == QMetaType::Bool && value.variant().toBool());
      },
      [this] { _answered(logind, false); });
}

void LockState::_on_logind_properties(const QString& interface, const QVariantMap& changed,
                                      const QStringList& invalidated) {
  if (interface != LOGIND_SESSION) return;
  const auto hint = changed.constFind(QStringLiteral("LockedHint"));
  // The signal may carry the new value or only name the property as invalidated; in the second
  // case the value has to be fetched.
  if (hint != changed.constEnd() && hint->typeId() == QMetaType::Bool)
    _answered(logind, hint->toBool());
  else if (invalidated.contains(QStringLiteral("LockedHint")))
    _ask_logind();
}

void LockState::_answered(Witness witness, bool locked) {
  // Read before _set overwrites the entry. With the entry already true, another "locked" emits
  // only confirmed(), which lets listeners refresh a reading that has not changed; from false it
  // goes out through _set as locked_anew().
  const bool again = locked && _says_locked[witness];
  _set(witness, locked);
  if (again) Q_EMIT confirmed();
}

// Asks only the witnesses that currently say "locked"; the others are heard through their signals.
// An error or a "no" clears the entry, which is how a lock whose service fell silent ends.
void LockState::_recheck() {
  if (_says_locked[freedesktop])
    _ask_screen_saver(freedesktop, FREEDESKTOP_SERVICE, FREEDESKTOP_PATH);
  if (_says_locked[gnome]) _ask_screen_saver(gnome, GNOME_SERVICE, GNOME_PATH);
  if (_says_locked[logind] && !_logind_path.isEmpty()) _ask_logind();
}

// The only place that writes _says_locked, so the timer and the signals stay in step with it.
// Example: with freedesktop already true, gnome turning true leaves locked() at true, so changed()
// is not emitted but locked_anew() is. If freedesktop then turns false, nothing is emitted,
// because gnome still holds the lock.
void LockState::_set(Witness witness, bool locked) {
  const bool before = this->locked();
  const bool anew = locked && !_says_locked[witness];
  _says_locked[witness] = locked;
  // The timer runs exactly while some witness says "locked". One already running is not restarted,
  // as repeated answers would otherwise keep pushing the next round back.
  if (!this->locked())
    _recheck_timer.stop();
  else if (!_recheck_timer.isActive())
    _recheck_timer.start();
  if (this->locked() != before) Q_EMIT changed(this->locked());
  if (anew) Q_EMIT locked_anew();
}

}  // namespace kelvora
