// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tray presence on Linux and the BSDs: Qt uses its D-Bus tray only when the session bus has a
// StatusNotifierWatcher whose IsStatusNotifierHostRegistered is true, and asks that once per
// process; so the watcher is followed here, and the XEmbed manager on X11 beside it.
#include "desktop/tray/tray_presence.h"

#include <functional>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include "desktop/tray/xembed_tray_watch.h"
#include "log/categories.h"

namespace kelvora {

namespace {

constexpr char WATCHER_SERVICE[] = "org.kde.StatusNotifierWatcher";
constexpr char WATCHER_PATH[] = "/StatusNotifierWatcher";
constexpr char WATCHER_INTERFACE[] = "org.kde.StatusNotifierWatcher";
constexpr char PROPERTIES_INTERFACE[] = "org.freedesktop.DBus.Properties";
constexpr char HOST_PROPERTY[] = "IsStatusNotifierHostRegistered";
// A watcher that does not answer by then counts as one without a host until it says otherwise.
constexpr int QUESTION_TIMEOUT_MS = 5000;

// Receives the watcher's signals; any of them means "ask again".
class HostSignals : public QObject {
  Q_OBJECT

 public:
  explicit HostSignals(std::function<void()> changed, QObject* parent)
      : QObject(parent), _changed(std::move(changed)) {}

 public slots:
  void changed() { _changed(); }

 private:
  std::function<void()> _changed;
};

}  // namespace

TrayPresence::TrayPresence(QObject* parent) : QObject(parent), _xembed(XembedTrayWatch::create()) {
  if (_xembed)
    connect(_xembed.get(), &XembedTrayWatch::present_changed, this, &TrayPresence::_update);
  _last = available();

  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    qCWarning(log_tray, "kelvora: no session bus, so no StatusNotifier tray: %s",
              qPrintable(bus.lastError().message()));
    return;
  }
  auto* owner = new QDBusServiceWatcher(QString::fromLatin1(WATCHER_SERVICE), bus,
                                        QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this](const QString&, const QString& old_owner, const QString& new_owner) {
            // A new owner is a new watcher: items registered with the old one are gone.
            if (!old_owner.isEmpty()) _watcher_gone();
            if (!new_owner.isEmpty()) _watcher_appeared();
          });
  // Matching on the well-known name makes the bus library accept these only from its owner.
  auto* host_signals = new HostSignals([this] { _ask_for_host(); }, this);
  for (const char* name : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
    bus.connect(QString::fromLatin1(WATCHER_SERVICE), QString::fromLatin1(WATCHER_PATH),
                QString::fromLatin1(WATCHER_INTERFACE), QString::fromLatin1(name), host_signals,
                SLOT(changed()));
  bus.connect(QString::fromLatin1(WATCHER_SERVICE), QString::fromLatin1(WATCHER_PATH),
              QString::fromLatin1(PROPERTIES_INTERFACE), QStringLiteral("PropertiesChanged"),
              host_signals, SLOT(changed()));
  _ask_for_host();
}

TrayPresence::~TrayPresence() = default;

bool TrayPresence::available() const {
  return status_notifier_host() || xembed_manager();
}

bool TrayPresence::status_notifier_host() const {
  return _watcher_has_host;
}

bool TrayPresence::xembed_manager() const {
  return _xembed && _xembed->present();
}

void TrayPresence::_watcher_appeared() {
  _ask_for_host();
}

void TrayPresence::_watcher_gone() {
  ++_question;
  _watcher_has_host = false;
  _update();
}

void TrayPresence::_ask_for_host() {
  const quint64 question = ++_question;
  QDBusMessage get = QDBusMessage::createMethodCall(
      QString::fromLatin1(WATCHER_SERVICE), QString::fromLatin1(WATCHER_PATH),
      QString::fromLatin1(PROPERTIES_INTERFACE), QStringLiteral("Get"));
  get << QString::fromLatin1(WATCHER_INTERFACE) << QString::fromLatin1(HOST_PROPERTY);
  // Asking must not start a watcher by bus activation; only a running one counts.
  get.setAutoStartService(false);
  auto* call = new QDBusPendingCallWatcher(
      QDBusConnection::sessionBus().asyncCall(get, QUESTION_TIMEOUT_MS), this);
  connect(call, &QDBusPendingCallWatcher::finished, this,
          [this, question](QDBusPendingCallWatcher* done) {
            done->deleteLater();
            if (question != _question) return;
            const QDBusPendingReply<QDBusVariant> reply = *done;
            _watcher_has_host = !reply.isError() && reply.value().variant().toBool();
            _update();
          });
}

void TrayPresence::_update() {
  const bool now = available();
  if (now == _last) return;
  _last = now;
  emit available_changed(now);
}

}  // namespace kelvora

#include "tray_presence_linux.moc"
