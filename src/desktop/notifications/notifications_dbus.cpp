// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Notifications through org.freedesktop.Notifications. Signals count only from the server that
// gave out the id, so another program on the bus cannot fake a click.
#include <cstdio>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include "desktop/notifications/notifications.h"

namespace kelvora {

namespace {

// Each post becomes an asynchronous Notify call whose reply brings an id, and that id is stored
// with the bus name of the replying server before the caller's callback runs. The constructor
// subscribes to the two signals, and both slots check that stored pair before they pass a signal
// on. A close request leaves the map alone; the entry goes when the server reports the close.
constexpr char SERVICE[] = "org.freedesktop.Notifications";
constexpr char PATH[] = "/org/freedesktop/Notifications";
constexpr char INTERFACE[] = "org.freedesktop.Notifications";
// Asks the server to choose how long the notification stays.
constexpr int SERVER_DEFAULT_EXPIRY = -1;

QDBusMessage call(const char* method) {
  return QDBusMessage::createMethodCall(QString::fromLatin1(SERVICE), QString::fromLatin1(PATH),
                                        QString::fromLatin1(INTERFACE),
                                        QString::fromLatin1(method));
}

}  // namespace

Notifications::Notifications(QString app_name, QString app_icon, QObject* parent)
    : QObject(parent), _app_name(std::move(app_name)), _app_icon(std::move(app_icon)) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Qt hands the signal's own message to a slot whose last parameter is a QDBusMessage; the slots
  // read the sender's name from it.
  bus.connect(QString::fromLatin1(SERVICE), QString::fromLatin1(PATH),
              QString::fromLatin1(INTERFACE), QStringLiteral("ActionInvoked"), this,
              SLOT(_on_action_invoked(uint, QString, QDBusMessage)));
  bus.connect(QString::fromLatin1(SERVICE), QString::fromLatin1(PATH),
              QString::fromLatin1(INTERFACE), QStringLiteral("NotificationClosed"), this,
              SLOT(_on_closed(uint, uint, QDBusMessage)));
}

Notifications::~Notifications() = default;

void Notifications::show(const QString& summary, const QString& body,
                         const std::vector<Action>& actions,
                         std::function<void(std::optional<uint>)> done) {
  QStringList flat_actions;
  for (const Action& action : actions) flat_actions << action.key << action.label;
  QDBusMessage notify = call("Notify");
  // The zero asks for a new notification instead of replacing one, and is a uint because the
  // method's signature wants an unsigned value.
  notify << _app_name << uint(0) << _app_icon << summary << body << flat_actions << QVariantMap()
         << SERVER_DEFAULT_EXPIRY;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    // Queued, so `done` never runs inside show(), and tied to this object, so it is dropped if the
    // object goes first.
    QMetaObject::invokeMethod(
        this, [done] { done(std::nullopt); }, Qt::QueuedConnection);
    return;
  }
  auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(notify, POST_TIMEOUT_MS), this);
  connect(pending, &QDBusPendingCallWatcher::finished, this,
          [this, done = std::move(done)](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusPendingReply<uint> reply = *finished;
            // A refusal, a timeout and a reply that does not carry a uint all end here.
            if (reply.isError()) {
              done(std::nullopt);
              return;
            }
            _posted[reply.value()] = reply.reply().service();
            done(reply.value());
          });
}

void Notifications::close(uint id) {
  QDBusMessage message = call("CloseNotification");
  message << id;
  // No server is started just to close a notification.
  message.setAutoStartService(false);
  QDBusConnection::sessionBus().asyncCall(message, POST_TIMEOUT_MS);
}

void Notifications::_on_action_invoked(uint id, const QString& key, const QDBusMessage& message) {
  const auto posted = _posted.find(id);
  if (posted == _posted.end() || posted->second != message.service()) return;
  // The entry stays, since the close signal still has to match it.
  emit action_invoked(id, key);
}

void Notifications::_on_closed(uint id, uint, const QDBusMessage& message) {
  const auto posted = _posted.find(id);
  if (posted == _posted.end() || posted->second != message.service()) return;
  // Erased before the signal goes out, so a repeated close for the same id is ignored.
  _posted.erase(posted);
  emit closed(id);
}

}  // namespace kelvora
