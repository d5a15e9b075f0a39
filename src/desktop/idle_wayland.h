// Idle time from the Wayland compositor: ext-idle-notify-v1 where offered, else KDE's
// org_kde_kwin_idle, on a connection of our own so that it works whether Qt runs on Wayland or
// through XWayland.
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

#include "desktop/idle_snapshot.h"

struct wl_display;
struct wl_registry;
struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;
class QSocketNotifier;

namespace kelvora {

class WaylandIdleSource : public QObject {
 public:
  // nullptr when there is no compositor to connect to or it offers neither protocol.
  static WaylandIdleSource* start(std::shared_ptr<IdleSnapshot> snapshot,
                                  std::chrono::milliseconds notice_after, QObject* parent);
  ~WaylandIdleSource() override;

  // "ext-idle-notify-v1" or "org_kde_kwin_idle".
  QString protocol_name() const;

  // Called from the protocol listeners.
  void on_global(wl_registry* registry, std::uint32_t name, const char* interface,
                 std::uint32_t version);
  void on_idle();
  void on_resumed();

 private:
  WaylandIdleSource(wl_display* display, std::shared_ptr<IdleSnapshot> snapshot,
                    std::chrono::milliseconds notice_after, QObject* parent);
  bool set_up();
  void read_events();
  void fail();

  wl_display* display_;
  std::shared_ptr<IdleSnapshot> snapshot_;
  std::chrono::milliseconds notice_after_;
  wl_registry* registry_ = nullptr;
  wl_seat* seat_ = nullptr;
  ext_idle_notifier_v1* notifier_ = nullptr;
  ext_idle_notification_v1* notification_ = nullptr;
  org_kde_kwin_idle* kde_idle_ = nullptr;
  org_kde_kwin_idle_timeout* kde_timeout_ = nullptr;
  QSocketNotifier* socket_ = nullptr;
};

}  // namespace kelvora
