// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Private session services for the desktop tests: a D-Bus daemon and an X server of their own,
// and helper processes whose output lines a test waits for. Each stops what it started, by pid.
#pragma once

#include <functional>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kelvora::test {

// Runs the event loop until `done` is true or `timeout_ms` pass; returns `done()`.
bool wait_until(const std::function<bool()>& done, int timeout_ms = 5000);

// Runs the event loop for `ms`, to let something that should not happen have its chance.
void settle(int ms);

// A dbus-daemon with no activatable services, so that nothing on the machine answers for a
// name unless a test starts it. Sets DBUS_SESSION_BUS_ADDRESS.
class PrivateBus {
 public:
  bool start();
  ~PrivateBus();

 private:
  QProcess _daemon;
  QString _folder;
};

// Xvfb on a display number it picks itself. Sets DISPLAY.
class PrivateDisplay {
 public:
  bool start();
  ~PrivateDisplay();

 private:
  QProcess _server;
};

// The test helper program (session_peer) or another program, with its output read line by line.
class Peer {
 public:
  explicit Peer(QStringList arguments, QString program = {});
  ~Peer();
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  // Waits for an output line starting with `prefix`; returns it, or an empty text.
  QByteArray wait_for_line(const QByteArray& prefix, int timeout_ms = 5000);
  void send(const QByteArray& line);
  void kill();
  QProcess& process() { return _process; }

 private:
  QProcess _process;
  QList<QByteArray> _lines;
  QByteArray _partial;
};

}  // namespace kelvora::test
