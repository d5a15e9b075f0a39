// GNOME's idle monitor. Every idle figure comes from GetIdletime; the watches only say when to
// ask, so a watch that fires late or twice cannot make the reading wrong.
#include "desktop/idle_mutter.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <cstdio>

namespace kelvora {

MutterIdleSource* MutterIdleSource::start(QDBusConnection bus,
                                          std::shared_ptr<IdleSnapshot> snapshot,
                                          std::chrono::milliseconds notice_after, QObject* parent) {
  if (!bus.isConnected() || bus.interface() == nullptr ||
      !bus.interface()->isServiceRegistered(SERVICE).value())
    return nullptr;
  return new MutterIdleSource(std::move(bus), std::move(snapshot), notice_after, parent);
}

MutterIdleSource::MutterIdleSource(QDBusConnection bus, std::shared_ptr<IdleSnapshot> snapshot,
                                   std::chrono::milliseconds notice_after, QObject* parent)
    : QObject(parent),
      bus_(std::move(bus)),
      snapshot_(std::move(snapshot)),
      notice_after_(notice_after) {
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
            active_watch_pending_ = false;
            snapshot_->set_active();
            if (!new_owner.isEmpty()) add_watches();
          });
  add_watches();
}

MutterIdleSource::~MutterIdleSource() {
  for (uint id : {idle_watch_, active_watch_}) {
    if (id != 0)
      bus_.asyncCall(
          QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("RemoveWatch"))
          << id);
  }
}

template <typename Reply, typename Handler>
void MutterIdleSource::call(const QString& method, const QVariantList& args, Handler handler) {
  QDBusMessage message = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, method);
  message.setArguments(args);
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, watcher, method, handler, generation = generation_] {
            watcher->deleteLater();
            QDBusPendingReply<Reply> reply = *watcher;
            if (generation != generation_) return;
            if (reply.isError()) {
              std::fprintf(stderr, "kelvora: the GNOME idle monitor did not answer %s: %s\n",
                           qPrintable(method), qPrintable(reply.error().message()));
              return;
            }
            handler(reply.value());
          });
}

void MutterIdleSource::add_watches() {
  call<uint>(QStringLiteral("AddIdleWatch"),
             {QVariant::fromValue(static_cast<quint64>(notice_after_.count()))},
             [this](uint id) { idle_watch_ = id; });
  // The user may already be away when we start.
  measure();
}

// Asks how long input has been missing. A user-active watch is put in place first (calls to one
// peer are answered in order), so input that comes after the answer always fires it.
void MutterIdleSource::measure() {
  if (active_watch_ == 0 && !active_watch_pending_) {
    active_watch_pending_ = true;
    call<uint>(QStringLiteral("AddUserActiveWatch"), {}, [this](uint id) {
      active_watch_pending_ = false;
      active_watch_ = id;
    });
  }
  call<quint64>(QStringLiteral("GetIdletime"), {}, [this](quint64 idle_ms) {
    if (static_cast<std::int64_t>(idle_ms) >= notice_after_.count())
      snapshot_->set_idle(IdleSnapshot::Clock::now(), std::chrono::milliseconds(idle_ms));
    else
      snapshot_->set_active();
  });
}

void MutterIdleSource::on_watch_fired(uint id) {
  if (id == 0) return;
  if (id == idle_watch_) {
    measure();
  } else if (id == active_watch_) {
    // User-active watches fire once and are gone.
    active_watch_ = 0;
    snapshot_->set_active();
  }
}

}  // namespace kelvora
