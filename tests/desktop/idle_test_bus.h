// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A private D-Bus daemon per test and fake services on it, for the idle and lock-state sources.
#pragma once

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

namespace kelvora::test {

// dbus-daemon with no activatable services, started for one test and killed by its own handle.
class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  bool started() const { return !_address.isEmpty(); }
  // A new connection of its own (so each looks like a separate peer to the others).
  QDBusConnection connect(const QString& role);

 private:
  QTemporaryDir _dir;
  QProcess _daemon;
  QString _address;
  QStringList _connections;
};

// An object on the bus that answers every call with `handler` (nullopt: not handled, the caller
// gets an error) and remembers "member(args)" of each call. Members in `silent` get no answer at
// all, as from a peer that hangs.
class FakeObject : public QDBusVirtualObject {
 public:
  using Handler = std::function<std::optional<QVariantList>(const QDBusMessage&)>;
  explicit FakeObject(Handler handler) : _handler(std::move(handler)) {}

  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

  QStringList calls;
  QStringList silent;

 private:
  Handler _handler;
};

// Runs the event loop until `done` holds or `ms` milliseconds pass; returns `done()`.
bool wait_until(const std::function<bool()>& done, int ms = 3000);
// Runs the event loop for `ms` milliseconds.
void settle(int ms = 200);

}  // namespace kelvora::test
