// Idle time from GNOME's compositor over the session bus (org.gnome.Mutter.IdleMonitor): one idle
// watch at the notice time, then a user-active watch for the return; nothing is polled.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

#include "desktop/idle_snapshot.h"

class QDBusServiceWatcher;

namespace kelvora {

class MutterIdleSource : public QObject {
  Q_OBJECT

 public:
  static inline const QString SERVICE = QStringLiteral("org.gnome.Mutter.IdleMonitor");
  static inline const QString PATH = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
  static inline const QString INTERFACE = QStringLiteral("org.gnome.Mutter.IdleMonitor");

  // nullptr when nobody on `bus` owns org.gnome.Mutter.IdleMonitor.
  static MutterIdleSource* start(QDBusConnection bus, std::shared_ptr<IdleSnapshot> snapshot,
                                 std::chrono::milliseconds notice_after, QObject* parent);
  ~MutterIdleSource() override;

 private Q_SLOTS:
  void on_watch_fired(uint id);

 private:
  MutterIdleSource(QDBusConnection bus, std::shared_ptr<IdleSnapshot> snapshot,
                   std::chrono::milliseconds notice_after, QObject* parent);
  void add_watches();
  void measure();
  template <typename Reply, typename Handler>
  void call(const QString& method, const QVariantList& args, Handler handler);

  QDBusConnection bus_;
  std::shared_ptr<IdleSnapshot> snapshot_;
  std::chrono::milliseconds notice_after_;
  QDBusServiceWatcher* owner_watcher_ = nullptr;
  uint idle_watch_ = 0;
  uint active_watch_ = 0;
  bool active_watch_pending_ = false;
  // Bumped when the monitor's owner changes, so replies from the old owner are dropped.
  unsigned generation_ = 0;
};

}  // namespace kelvora
