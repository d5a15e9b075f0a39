// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// GNOME's idle monitor. Every idle figure comes from GetIdletime; the watches only say when to
// ask, so a watch that fires late or twice cannot make the reading wrong, and one that never
// comes is made up for by the recheck of an idle reading.
#include "desktop/idle/idle_mutter.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>

#include "log/categories.h"

namespace kelvora {

MutterIdleSource* MutterIdleSource::start(QDBusConnection bus,
                                          std::shared_ptr<IdleSnapshot> snapshot,
                                          const IdlePace& pace, QObject* parent) {
  if (!bus.isConnected()) return nullptr;
  return new MutterIdleSource(std::move(bus), std::move(snapshot), pace, parent);
}

MutterIdleSource::MutterIdleSource(QDBusConnection bus, std::shared_ptr<IdleSnapshot> snapshot,
                                   const IdlePace& pace, QObject* parent)
    : IdleSource(std::move(snapshot), pace, parent), _bus(std::move(bus)) {
  _snapshot->set_unknown();
  // Naming the service makes Qt deliver only signals sent by its current owner.
  _bus.connect(SERVICE, PATH, INTERFACE, QStringLiteral("WatchFired"), this,
               SLOT(_on_watch_fired(uint)));
  _owner_watcher =
      new QDBusServiceWatcher(SERVICE, _bus, QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(_owner_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this](const QString&, const QString&, const QString& new_owner) {
            // A restarted shell (X11 sessions) has forgotten our watches.
            ++_generation;
            _idle_watch = _active_watch = 0;
            _idle_watch_pending = _active_watch_pending = false;
            _report_unknown();
            if (!new_owner.isEmpty()) _measure();
          });
  _measure();
}

MutterIdleSource::~MutterIdleSource() {
  for (uint id : {_idle_watch, _active_watch}) {
    if (id != 0)
      _bus.asyncCall(
          QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("RemoveWatch"))
          << id);
  }
}

// Error replies, time-outs included, go to `failed`: a call that never succeeds must leave
// nothing waiting for it. One untemplated path for every call keeps the tray's code small.
void MutterIdleSource::_call(const QString& method, const QVariantList& args,
                             std::function<void(const QVariant&)> handler,
                             std::function<void()> failed) {
  QDBusMessage message = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, method);
  message.setArguments(args);
  auto* watcher = new QDBusPendingCallWatcher(
      _bus.asyncCall(message, static_cast<int>(pace().reply_timeout.count())), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, watcher, method, handler = std::move(handler), failed = std::move(failed),
           generation = _generation] {
            watcher->deleteLater();
            const QDBusMessage reply = watcher->reply();
            if (generation != _generation) return;
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
              if (!_failing.contains(method))
                qCWarning(log_idle,
                          "kelvora: the GNOME idle monitor did not answer %s (%s); time away "
                          "is not seen until it does",
                          qPrintable(method), qPrintable(reply.errorMessage()));
              _failing.insert(method);
              failed();
              return;
            }
            _failing.remove(method);
            handler(reply.arguments().constFirst());
          });
}

// Asks how long input has been missing, first putting in place any watch that is missing. The
// user-active watch goes first (calls to one peer are answered in order), so input that comes
// after the answer always fires it.
void MutterIdleSource::_measure() {
  if (_idle_watch == 0 && !_idle_watch_pending) {
    _idle_watch_pending = true;
    _call(
        QStringLiteral("AddIdleWatch"),
        {QVariant::fromValue(static_cast<quint64>(pace().notice_after.count()))},
        [this](const QVariant& id) {
          _idle_watch_pending = false;
          _idle_watch = id.toUInt();
        },
        [this] {
          _idle_watch_pending = false;
          // Without the watch no time away is noticed: unknown, and asked again.
          _report_unknown();
        });
  }
  if (_active_watch == 0 && !_active_watch_pending) {
    _active_watch_pending = true;
    _call(
        QStringLiteral("AddUserActiveWatch"), {},
        [this](const QVariant& id) {
          _active_watch_pending = false;
          _active_watch = id.toUInt();
        },
        [this] { _active_watch_pending = false; });
  }
  _call(
      QStringLiteral("GetIdletime"), {},
      [this](const QVariant& answer) {
        if (_idle_watch == 0 && !_idle_watch_pending) return;  // failed just before: unknown
        const auto idle_ms = static_cast<std::int64_t>(answer.toULongLong());
        if (idle_ms >= pace().notice_after.count())
          _report_idle(std::chrono::milliseconds(idle_ms));
        else
          _report_active();
      },
      [this] { _report_unknown(); });
}

void MutterIdleSource::_sample_input() {
  _call(
      QStringLiteral("GetIdletime"), {},
      [this](const QVariant& idle_ms) {
        _report_input(static_cast<std::int64_t>(idle_ms.toULongLong()) < pace().input_gap.count());
      },
      [] {});
}

void MutterIdleSource::_on_watch_fired(uint id) {
  if (id == 0) return;
  if (id == _idle_watch) {
    _measure();
  } else if (id == _active_watch) {
    // User-active watches fire once and are gone.
    _active_watch = 0;
    _report_active();
  }
}

}  // namespace kelvora
