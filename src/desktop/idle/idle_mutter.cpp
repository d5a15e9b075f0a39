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
    : IdleSource(std::move(snapshot), pace, parent), bus_(std::move(bus)) {
  snapshot_->set_unknown();
  // Naming the service makes Qt deliver only signals sent by its current owner.
  bus_.connect(SERVICE, PATH, INTERFACE, QStringLiteral("WatchFired"), this,
               SLOT(on_watch_fired(uint)));
  owner_watcher_ =
      new QDBusServiceWatcher(SERVICE, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(owner_watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this](const QString&, const QString&, const QString& new_owner) {
            // A restarted shell (X11 sessions) has forgotten our watches.
            ++generation_;
            idle_watch_ = active_watch_ = 0;
            idle_watch_pending_ = active_watch_pending_ = false;
            report_unknown();
            if (!new_owner.isEmpty()) measure();
          });
  measure();
}

MutterIdleSource::~MutterIdleSource() {
  for (uint id : {idle_watch_, active_watch_}) {
    if (id != 0)
      bus_.asyncCall(
          QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("RemoveWatch"))
          << id);
  }
}

// Error replies, time-outs included, go to `failed`: a call that never succeeds must leave
// nothing waiting for it. One untemplated path for every call keeps the tray's code small.
void MutterIdleSource::call(const QString& method, const QVariantList& args,
                            std::function<void(const QVariant&)> handler,
                            std::function<void()> failed) {
  QDBusMessage message = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, method);
  message.setArguments(args);
  auto* watcher = new QDBusPendingCallWatcher(
      bus_.asyncCall(message, static_cast<int>(pace().reply_timeout.count())), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, watcher, method, handler = std::move(handler), failed = std::move(failed),
           generation = generation_] {
            watcher->deleteLater();
            const QDBusMessage reply = watcher->reply();
            if (generation != generation_) return;
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
              if (!failing_.contains(method))
                qCWarning(log_idle,
                          "kelvora: the GNOME idle monitor did not answer %s (%s); time away "
                          "is not seen until it does",
                          qPrintable(method), qPrintable(reply.errorMessage()));
              failing_.insert(method);
              failed();
              return;
            }
            failing_.remove(method);
            handler(reply.arguments().constFirst());
          });
}

// Asks how long input has been missing, first putting in place any watch that is missing. The
// user-active watch goes first (calls to one peer are answered in order), so input that comes
// after the answer always fires it.
void MutterIdleSource::measure() {
  if (idle_watch_ == 0 && !idle_watch_pending_) {
    idle_watch_pending_ = true;
    call(
        QStringLiteral("AddIdleWatch"),
        {QVariant::fromValue(static_cast<quint64>(pace().notice_after.count()))},
        [this](const QVariant& id) {
          idle_watch_pending_ = false;
          idle_watch_ = id.toUInt();
        },
        [this] {
          idle_watch_pending_ = false;
          // Without the watch no time away is noticed: unknown, and asked again.
          report_unknown();
        });
  }
  if (active_watch_ == 0 && !active_watch_pending_) {
    active_watch_pending_ = true;
    call(
        QStringLiteral("AddUserActiveWatch"), {},
        [this](const QVariant& id) {
          active_watch_pending_ = false;
          active_watch_ = id.toUInt();
        },
        [this] { active_watch_pending_ = false; });
  }
  call(
      QStringLiteral("GetIdletime"), {},
      [this](const QVariant& answer) {
        if (idle_watch_ == 0 && !idle_watch_pending_) return;  // failed just before: unknown
        const auto idle_ms = static_cast<std::int64_t>(answer.toULongLong());
        if (idle_ms >= pace().notice_after.count())
          report_idle(std::chrono::milliseconds(idle_ms));
        else
          report_active();
      },
      [this] { report_unknown(); });
}

void MutterIdleSource::sample_input() {
  call(
      QStringLiteral("GetIdletime"), {},
      [this](const QVariant& idle_ms) {
        report_input(static_cast<std::int64_t>(idle_ms.toULongLong()) < pace().input_gap.count());
      },
      [] {});
}

void MutterIdleSource::on_watch_fired(uint id) {
  if (id == 0) return;
  if (id == idle_watch_) {
    measure();
  } else if (id == active_watch_) {
    // User-active watches fire once and are gone.
    active_watch_ = 0;
    report_active();
  }
}

}  // namespace kelvora
