// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/session_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace kelvora::test {

bool wait_until(const std::function<bool()>& done, int timeout_ms) {
  const QDeadlineTimer deadline(timeout_ms);
  while (!done()) {
    // Asks once more after the deadline, so a condition that came true since the loop's last check
    // still counts.
    if (deadline.hasExpired()) return done();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // processEvents returns early when nothing is pending; without this pause the loop would spin.
    QThread::msleep(5);
  }
  return true;
}

void settle(int ms) {
  // The condition never holds, so the whole time passes while events are handled.
  wait_until([] { return false; }, ms);
}

bool PrivateBus::start() {
  QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/kelvora-bus-XXXXXX"));
  // The folder must outlive this local object, since the daemon's socket lives there; the
  // destructor removes it through _folder.
  folder.setAutoRemove(false);
  _folder = folder.path();
  QFile config(_folder + QStringLiteral("/bus.conf"));
  if (!config.open(QIODevice::WriteOnly)) return false;
  config.write(
      "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
      "<busconfig><type>session</type><listen>unix:dir=" +
      QFile::encodeName(_folder) +
      "</listen><auth>EXTERNAL</auth>"
      "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
      "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
  // Flushes the text to disk before the daemon reads it.
  config.close();
  // With --nofork the daemon stays our direct child, so the destructor's kill reaches it.
  _daemon.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                 QStringLiteral("--print-address=1")});
  if (!_daemon.waitForStarted(5000)) return false;
  QByteArray address;
  // The address may arrive in pieces, so this reads up to the new line; five silent seconds or the
  // daemon's exit end it too.
  while (!address.contains('\n') && _daemon.waitForReadyRead(5000))
    address += _daemon.readAllStandardOutput();
  address = address.trimmed();
  if (address.isEmpty()) return false;
  // Peers started later inherit this, which puts them on the same bus.
  qputenv("DBUS_SESSION_BUS_ADDRESS", address);
  return true;
}

PrivateBus::~PrivateBus() {
  if (_daemon.state() != QProcess::NotRunning) {
    _daemon.kill();
    _daemon.waitForFinished(5000);
  }
  if (!_folder.isEmpty()) QDir(_folder).removeRecursively();
}

bool PrivateDisplay::start() {
  _server.start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                 QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                 QStringLiteral("tcp")});
  if (!_server.waitForStarted(5000)) return false;
  QByteArray number;
  // Xvfb writes its display number to stdout, as -displayfd 1 asks; "99\n" ends up as DISPLAY
  // ":99".
  while (!number.contains('\n') && _server.waitForReadyRead(20000))
    number += _server.readAllStandardOutput();
  number = number.trimmed();
  if (number.isEmpty()) return false;
  qputenv("DISPLAY", ":" + number);
  return true;
}

PrivateDisplay::~PrivateDisplay() {
  if (_server.state() != QProcess::NotRunning) {
    // A polite end first, so that Xvfb can remove its lock file and socket; the kill is for one
    // that hangs.
    _server.terminate();
    if (!_server.waitForFinished(5000)) {
      _server.kill();
      _server.waitForFinished(5000);
    }
  }
}

Peer::Peer(QStringList arguments, QString program) {
  if (program.isEmpty()) program = QStringLiteral(KELVORA_SESSION_PEER);
  _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  _process.start(program, arguments);
  _process.waitForStarted(5000);
}

Peer::~Peer() {
  kill();
}

// Lines that don't match stay in _lines for later calls, and a match is taken out, so each line is
// returned once. An empty prefix takes the oldest line.
QByteArray Peer::wait_for_line(const QByteArray& prefix, int timeout_ms) {
  QByteArray found;
  wait_until(
      [&] {
        // A read can stop mid-line: "sent\ncl" queues "sent" and keeps "cl" until its rest comes.
        _partial += _process.readAllStandardOutput();
        qsizetype end;
        while ((end = _partial.indexOf('\n')) >= 0) {
          _lines << _partial.left(end);
          _partial.remove(0, end + 1);
        }
        for (qsizetype i = 0; i < _lines.size(); ++i) {
          if (_lines[i].startsWith(prefix)) {
            found = _lines.takeAt(i);
            return true;
          }
        }
        return false;
      },
      timeout_ms);
  return found;
}

void Peer::send(const QByteArray& line) {
  _process.write(line + '\n');
  // write() only buffers; this pushes the command out without needing the event loop.
  _process.waitForBytesWritten(2000);
}

void Peer::kill() {
  if (_process.state() == QProcess::NotRunning) return;
  _process.kill();
  _process.waitForFinished(5000);
}

}  // namespace kelvora::test
