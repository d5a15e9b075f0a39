// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The other side for the desktop tests, run as its own process on the test's private bus: a
// fake StatusNotifierWatcher, a fake notification server, a program faking a notification
// signal, or a second copy of Kelvora claiming the session. It reports on stdout, one line per
// event, and takes commands on stdin.
#include <cstdio>

#include <unistd.h>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include "desktop/instance/single_instance.h"

namespace {

void say(const QByteArray& line) {
  std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Calls `handle` with each line that arrives on stdin.
void read_commands(QObject* owner, std::function<void(const QList<QByteArray>&)> handle) {
  auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, owner);
  auto buffer = std::make_shared<QByteArray>();
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [=] {
    char chunk[512];
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof(chunk));
    if (got <= 0) {
      QCoreApplication::quit();
      return;
    }
    buffer->append(chunk, got);
    qsizetype end;
    while ((end = buffer->indexOf('\n')) >= 0) {
      handle(buffer->left(end).split(' '));
      buffer->remove(0, end + 1);
    }
  });
}

class FakeWatcher : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
  Q_PROPERTY(bool IsStatusNotifierHostRegistered READ host_registered)
  Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
  Q_PROPERTY(int ProtocolVersion READ protocol_version)

 public:
  explicit FakeWatcher(bool host) : _host(host) {}
  bool host_registered() const { return _host; }
  QStringList items() const { return _items; }
  int protocol_version() const { return 0; }

  void set_host(bool host) {
    _host = host;
    if (host)
      emit StatusNotifierHostRegistered();
    else
      emit StatusNotifierHostUnregistered();
  }

  // The D-Bus interface names these methods and signals; Qt exports them under their C++ names.
  // NOLINTBEGIN(readability-identifier-naming)
 public slots:
  void RegisterStatusNotifierItem(const QString& service) {
    _items << service;
    say("item " + service.toUtf8() + " from " + message().service().toUtf8());
    emit StatusNotifierItemRegistered(service);
  }
  void RegisterStatusNotifierHost(const QString&) { set_host(true); }

 signals:
  void StatusNotifierItemRegistered(const QString& service);
  void StatusNotifierHostRegistered();
  void StatusNotifierHostUnregistered();
  // NOLINTEND(readability-identifier-naming)

 private:
  bool _host;
  QStringList _items;
};

class FakeNotifications : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  explicit FakeNotifications(bool hung) : _hung(hung) {}

  // The D-Bus interface names these methods and signals; Qt exports them under their C++ names.
  // NOLINTBEGIN(readability-identifier-naming)
 public slots:
  uint Notify(const QString& app_name, uint replaces_id, const QString& app_icon,
              const QString& summary, const QString& body, const QStringList& actions,
              const QVariantMap& hints, int expire_timeout) {
    if (_hung) {
      setDelayedReply(true);
      say("hung");
      return 0;
    }
    const uint id = _next_id++;
    QJsonObject record{{"id", int(id)},
                       {"app_name", app_name},
                       {"replaces_id", int(replaces_id)},
                       {"app_icon", app_icon},
                       {"summary", summary},
                       {"body", body},
                       {"actions", QJsonArray::fromStringList(actions)},
                       {"hints", int(hints.size())},
                       {"expire_timeout", expire_timeout}};
    say("notify " + QJsonDocument(record).toJson(QJsonDocument::Compact));
    return id;
  }
  void CloseNotification(uint id) {
    say("close " + QByteArray::number(id));
    emit NotificationClosed(id, 3);
  }
  QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }

 signals:
  void ActionInvoked(uint id, const QString& key);
  void NotificationClosed(uint id, uint reason);
  // NOLINTEND(readability-identifier-naming)

 public:
  void invoke(uint id, const QString& key) { emit ActionInvoked(id, key); }
  void closed(uint id) { emit NotificationClosed(id, 2); }

 private:
  bool _hung;
  uint _next_id = 41;
};

bool serve(QObject* object, const char* path, const char* name) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerObject(QString::fromLatin1(path), object,
                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                              QDBusConnection::ExportAllProperties))
    return false;
  if (!bus.registerService(QString::fromLatin1(name))) return false;
  say("ready " + bus.baseService().toUtf8());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  const QString mode = args.value(0);

  if (mode == QLatin1String("watcher")) {
    auto* watcher = new FakeWatcher(args.contains(QLatin1String("--host")));
    if (!serve(watcher, "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher")) return 2;
    read_commands(watcher, [watcher](const QList<QByteArray>& command) {
      if (command.value(0) == "host") watcher->set_host(true);
      if (command.value(0) == "nohost") watcher->set_host(false);
    });
    return app.exec();
  }
  if (mode == QLatin1String("notifications") || mode == QLatin1String("hung-notifications")) {
    auto* server = new FakeNotifications(mode.startsWith(QLatin1String("hung")));
    if (!serve(server, "/org/freedesktop/Notifications", "org.freedesktop.Notifications")) return 2;
    read_commands(server, [server](const QList<QByteArray>& command) {
      if (command.value(0) == "invoke")
        server->invoke(command.value(1).toUInt(), QString::fromUtf8(command.value(2)));
      if (command.value(0) == "closed") server->closed(command.value(1).toUInt());
    });
    return app.exec();
  }
  if (mode == QLatin1String("impostor")) {
    // Sends the signal a notification server would, without owning the server's name.
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"),
        args.value(1) == QLatin1String("closed") ? QStringLiteral("NotificationClosed")
                                                 : QStringLiteral("ActionInvoked"));
    if (args.value(1) == QLatin1String("closed"))
      signal << args.value(2).toUInt() << uint(2);
    else
      signal << args.value(2).toUInt() << args.value(3);
    if (!bus.send(signal)) return 2;
    // A round trip to the bus makes sure the signal left before this process ends.
    bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
    say("sent");
    return 0;
  }
  if (mode == QLatin1String("claim") || mode == QLatin1String("start")) {
    // "claim": only claims. "start": a start as the program makes it, handing "--show-settings"
    // over when a copy runs; with "--on-go" it waits for a line on stdin first. The running copy
    // reports each request it takes, answers "seen <request>", and quits on "--quit".
    auto* instance = new kelvora::SingleInstance(&app);
    kelvora::SingleInstance::Claim claim;
    if (mode == QLatin1String("claim")) {
      claim = instance->claim();
    } else {
      // "start-on-go": started and loaded, but starts only once a line comes on stdin.
      if (args.value(1) == QLatin1String("--on-go")) {
        say("loaded");
        char line[16];
        if (!std::fgets(line, sizeof(line), stdin)) return 2;
      }
      const auto start = instance->start("--show-settings");
      claim = start.claim;
      if (claim == kelvora::SingleInstance::Claim::running) {
        const bool taken = start.delivery == kelvora::SingleInstance::Delivery::taken;
        say(taken ? "handed over " + start.answer : "failed " + start.error.toUtf8());
        return taken ? 0 : 1;
      }
    }
    if (claim != kelvora::SingleInstance::Claim::mine) {
      say(claim == kelvora::SingleInstance::Claim::running ? "refused" : "unreachable");
      return 1;
    }
    instance->serve([](const QByteArray& request) {
      say("request " + request);
      if (request == "--quit") QCoreApplication::quit();
      return "seen " + request;
    });
    say("claimed");
    return app.exec();
  }
  std::fprintf(stderr, "session_peer: unknown mode\n");
  return 2;
}

#include "session_peer.moc"
