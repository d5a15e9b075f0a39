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
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), context);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                   [watcher, handler, failed] {
                     watcher->deleteLater();
                     QDBusPendingReply<Reply> reply = *watcher;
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
      session_bus_(std::move(session_bus)),
      system_bus_(std::move(system_bus)),
      session_id_(std::move(session_id)) {
  recheck_timer_.setInterval(recheck_every);
  connect(&recheck_timer_, &QTimer::timeout, this, &LockState::recheck);
  if (session_bus_.isConnected()) {
    watch_screen_saver(FREEDESKTOP, FREEDESKTOP_SERVICE, FREEDESKTOP_PATH,
                       SLOT(on_freedesktop_active(bool)));
    watch_screen_saver(GNOME, GNOME_SERVICE, GNOME_PATH, SLOT(on_gnome_active(bool)));
  }
  if (system_bus_.isConnected()) find_logind_session();
}

LockState* LockState::for_this_session(QObject* parent) {
  return new LockState(QDBusConnection::sessionBus(), QDBusConnection::systemBus(),
                       qEnvironmentVariable("XDG_SESSION_ID"), parent);
}

bool LockState::locked() const {
  return std::any_of(says_locked_.begin(), says_locked_.end(), [](bool b) { return b; });
}

void LockState::watch_screen_saver(Witness witness, const QString& service, const QString& path,
                                   const char* slot) {
  // Naming the service makes Qt deliver only signals sent by its current owner. KDE sends
  // ActiveChanged from more than one path, so any path will do.
  session_bus_.connect(service, QString(), service, QStringLiteral("ActiveChanged"), this, slot);
  auto* owner = new QDBusServiceWatcher(service, session_bus_,
                                        QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this, witness, service, path](const QString&, const QString&, const QString& now) {
            // A screen saver that goes away can no longer hold the screen locked.
            set(witness, false);
            if (!now.isEmpty()) ask_screen_saver(witness, service, path);
          });
  ask_screen_saver(witness, service, path);
}

void LockState::ask_screen_saver(Witness witness, const QString& service, const QString& path) {
  ask<bool>(
      this, session_bus_,
      QDBusMessage::createMethodCall(service, path, service, QStringLiteral("GetActive")),
      [this, witness](bool active) { answered(witness, active); },
      [this, witness] { answered(witness, false); });
}

void LockState::on_freedesktop_active(bool active) {
  answered(FREEDESKTOP, active);
}
void LockState::on_gnome_active(bool active) {
  answered(GNOME, active);
}

void LockState::find_logind_session() {
  const QString manager_path = QStringLiteral("/org/freedesktop/login1");
  const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
  QDBusMessage message = session_id_.isEmpty()
                             ? QDBusMessage::createMethodCall(LOGIND_SERVICE, manager_path, manager,
                                                              QStringLiteral("GetSessionByPID"))
                                   << static_cast<uint>(::getpid())
                             : QDBusMessage::createMethodCall(LOGIND_SERVICE, manager_path, manager,
                                                              QStringLiteral("GetSession"))
                                   << session_id_;
  ask<QDBusObjectPath>(
      this, system_bus_, message,
      [this](const QDBusObjectPath& path) {
        logind_path_ = path.path();
        system_bus_.connect(LOGIND_SERVICE, logind_path_, PROPERTIES,
                            QStringLiteral("PropertiesChanged"), this,
                            SLOT(on_logind_properties(QString, QVariantMap, QStringList)));
        ask_logind();
      },
      [] {});
}

void LockState::ask_logind() {
  QDBusMessage message = QDBusMessage::createMethodCall(LOGIND_SERVICE, logind_path_, PROPERTIES,
                                                        QStringLiteral("Get"))
                         << LOGIND_SESSION << QStringLiteral("LockedHint");
  ask<QDBusVariant>(
      this, system_bus_, message,
      [this](const QDBusVariant& value) {
        answered(LOGIND, value.variant().typeId() == QMetaType::Bool && value.variant().toBool());
      },
      [this] { answered(LOGIND, false); });
}

void LockState::on_logind_properties(const QString& interface, const QVariantMap& changed,
                                     const QStringList& invalidated) {
  if (interface != LOGIND_SESSION) return;
  const auto hint = changed.constFind(QStringLiteral("LockedHint"));
  if (hint != changed.constEnd() && hint->typeId() == QMetaType::Bool)
    answered(LOGIND, hint->toBool());
  else if (invalidated.contains(QStringLiteral("LockedHint")))
    ask_logind();
}

void LockState::answered(Witness witness, bool locked) {
  const bool again = locked && says_locked_[witness];
  set(witness, locked);
  if (again) Q_EMIT confirmed();
}

void LockState::recheck() {
  if (says_locked_[FREEDESKTOP])
    ask_screen_saver(FREEDESKTOP, FREEDESKTOP_SERVICE, FREEDESKTOP_PATH);
  if (says_locked_[GNOME]) ask_screen_saver(GNOME, GNOME_SERVICE, GNOME_PATH);
  if (says_locked_[LOGIND] && !logind_path_.isEmpty()) ask_logind();
}

void LockState::set(Witness witness, bool locked) {
  const bool before = this->locked();
  const bool anew = locked && !says_locked_[witness];
  says_locked_[witness] = locked;
  if (!this->locked())
    recheck_timer_.stop();
  else if (!recheck_timer_.isActive())
    recheck_timer_.start();
  if (this->locked() != before) Q_EMIT changed(this->locked());
  if (anew) Q_EMIT locked_anew();
}

}  // namespace kelvora
