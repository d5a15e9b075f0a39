// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A private D-Bus daemon and fake services for the desktop tests.
#include "desktop/idle_test_bus.h"

#include <QDBusObjectPath>
#include <QFile>
#include <QThread>

namespace kelvora::test {

namespace {

// No <servicedir>: nothing on this machine can be started by a call to a missing name.
constexpr const char* CONFIG = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

}  // namespace

// A step that fails returns early and leaves _address empty; the tests ask started() before they
// use the bus.
PrivateBus::PrivateBus() {
  if (!_dir.isValid()) return;
  QFile config(_dir.filePath(QStringLiteral("bus.conf")));
  if (!config.open(QIODevice::WriteOnly)) return;
  config.write(QString::fromLatin1(CONFIG).arg(_dir.path()).toUtf8());
  // Closed before the daemon starts, so that the whole file is on disk when it is read.
  config.close();
  // --nofork keeps the daemon as our own child, which the destructor can kill; --print-address=1
  // sends the address to standard output, where it is read below.
  _daemon.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                 QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
  if (!_daemon.waitForStarted(5000)) return;
  // Output may arrive in parts, so this waits for a full line, in slices of 100 ms and for 5 s at
  // the longest.
  QDeadlineTimer deadline(5000);
  while (!_daemon.canReadLine() && !deadline.hasExpired()) _daemon.waitForReadyRead(100);
  _address = QString::fromUtf8(_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus() {
  for (const QString& name : _connections) QDBusConnection::disconnectFromBus(name);
  if (_daemon.state() != QProcess::NotRunning) {
    _daemon.kill();
    // Waits for the end of the process, so that it is not still running when the members are
    // destroyed.
    _daemon.waitForFinished(5000);
  }
}

QDBusConnection PrivateBus::connect(const QString& role) {
  // Qt keeps connections by name for the whole process and would hand back an existing one for a
  // name in use. The counter is therefore shared by the buses of all tests.
  static int serial = 0;
  const QString name = QStringLiteral("%1-%2").arg(role).arg(++serial);
  _connections.append(name);
  return QDBusConnection::connectToBus(_address, name);
}

// Returning false makes Qt answer with an error; returning true without sending anything leaves
// the caller to its own time-out.
bool FakeObject::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
  if (message.type() != QDBusMessage::MethodCallMessage) return false;
  QStringList args;
  for (const QVariant& arg : message.arguments()) {
    // An object path does not convert to a string through toString(), so its path is taken out
    // first.
    args.append(arg.canConvert<QDBusObjectPath>() ? arg.value<QDBusObjectPath>().path()
                                                  : arg.toString());
  }
  // Recorded before the outcome is decided, so failed and silent calls count too. A call reads
  // like "AddIdleWatch(60000)", with commas but no spaces between arguments.
  calls.append(message.member() + QLatin1Char('(') + args.join(QLatin1Char(',')) +
               QLatin1Char(')'));
  if (silent.contains(message.member())) return true;
  const std::optional<QVariantList> reply = _handler(message);
  if (!reply) return false;
  connection.send(message.createReply(*reply));
  return true;
}

// Checks the condition before the deadline, so one that already holds succeeds at once, without
// running events.
bool wait_until(const std::function<bool()>& done, int ms) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

// Runs events for the full time, for tests that expect nothing to happen and so have no condition
// to wait for.
void settle(int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
}

}  // namespace kelvora::test
