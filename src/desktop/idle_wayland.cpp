// Wayland idle notifications: the compositor tells us once input has been missing for the notice
// time and again when it comes back; nothing runs in between.
#include "desktop/idle_wayland.h"

#include <wayland-client.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

namespace kelvora {

namespace {

// Opens a Wayland connection of its own, asks the compositor for one idle notice on one seat, and
// turns the idle and resumed events into writes to the shared snapshot. start() connects and calls
// set_up(), whose roundtrip lets on_global() bind what is offered before a notice is requested.
// After that the socket notifier drives read_events(), and dispatching there reaches the object
// through the listeners' user data, which is `this`. A broken connection ends in fail().
WaylandIdleSource* source_of(void* data) {
  return static_cast<WaylandIdleSource*>(data);
}

// A withdrawn global needs no work here, but its slot must still hold a function: libwayland
// aborts when an event meets a null handler.
const wl_registry_listener REGISTRY_LISTENER = {
    [](void* data, wl_registry* registry, std::uint32_t name, const char* interface,
       std::uint32_t version) { source_of(data)->on_global(registry, name, interface, version); },
    [](void*, wl_registry*, std::uint32_t) {},
};

// libwayland keeps a pointer to the table, not a copy, so it has to outlive the proxies; the
// entries follow the protocol's event order, idle then resumed.
const ext_idle_notification_v1_listener EXT_LISTENER = {
    [](void* data, ext_idle_notification_v1*) { source_of(data)->on_idle(); },
    [](void* data, ext_idle_notification_v1*) { source_of(data)->on_resumed(); },
};

const org_kde_kwin_idle_timeout_listener KDE_LISTENER = {
    [](void* data, org_kde_kwin_idle_timeout*) { source_of(data)->on_idle(); },
    [](void* data, org_kde_kwin_idle_timeout*) { source_of(data)->on_resumed(); },
};

}  // namespace

WaylandIdleSource* WaylandIdleSource::start(std::shared_ptr<IdleSnapshot> snapshot,
                                            std::chrono::milliseconds notice_after,
                                            QObject* parent) {
  // nullptr means the compositor named by the environment, normally through WAYLAND_DISPLAY.
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return nullptr;
  auto* source = new WaylandIdleSource(display, std::move(snapshot), notice_after, parent);
  // The destructor checks each proxy for null, so it can clean up a source that stopped halfway;
  // it also closes the display.
  if (!source->set_up()) {
    delete source;
    return nullptr;
  }
  return source;
}

WaylandIdleSource::WaylandIdleSource(wl_display* display, std::shared_ptr<IdleSnapshot> snapshot,
                                     std::chrono::milliseconds notice_after, QObject* parent)
    : QObject(parent),
      display_(display),
      snapshot_(std::move(snapshot)),
      notice_after_(notice_after) {}

WaylandIdleSource::~WaylandIdleSource() {
  // Goes before the disconnect below, which closes the descriptor it watches. It has no parent, so
  // nothing else would delete it.
  delete socket_;
  if (notification_ != nullptr) ext_idle_notification_v1_destroy(notification_);
  if (notifier_ != nullptr) ext_idle_notifier_v1_destroy(notifier_);
  if (kde_timeout_ != nullptr) org_kde_kwin_idle_timeout_release(kde_timeout_);
  // org_kde_kwin_idle has no destructor request; forgetting the proxy is all there is.
  if (kde_idle_ != nullptr) wl_proxy_destroy(reinterpret_cast<wl_proxy*>(kde_idle_));
  if (seat_ != nullptr) wl_seat_destroy(seat_);
  if (registry_ != nullptr) wl_registry_destroy(registry_);
  // The destroy requests above are only queued; this sends them before the connection closes.
  wl_display_flush(display_);
  wl_display_disconnect(display_);
}

QString WaylandIdleSource::protocol_name() const {
  return notification_ != nullptr ? QStringLiteral("ext-idle-notify-v1")
                                  : QStringLiteral("org_kde_kwin_idle");
}

void WaylandIdleSource::on_global(wl_registry* registry, std::uint32_t name, const char* interface,
                                  std::uint32_t) {
  // The first seat is the user's; headless and single-seat desktops have only one.
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && seat_ == nullptr) {
    // Each advertised global has at least version 1, so the version offered need not be checked.
    seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0 &&
             notifier_ == nullptr) {
    notifier_ = static_cast<ext_idle_notifier_v1*>(
        wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
  } else if (std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0 &&
             kde_idle_ == nullptr) {
    kde_idle_ = static_cast<org_kde_kwin_idle*>(
        wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
  }
}

bool WaylandIdleSource::set_up() {
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &REGISTRY_LISTENER, this);
  // The compositor announces its globals before it answers the roundtrip, so on_global() has run
  // for them by now. Both protocols count idle time per seat, so without one there is nothing to
  // ask for.
  if (wl_display_roundtrip(display_) < 0 || seat_ == nullptr) return false;
  const auto timeout = static_cast<std::uint32_t>(notice_after_.count());
  if (notifier_ != nullptr) {
    notification_ = ext_idle_notifier_v1_get_idle_notification(notifier_, timeout, seat_);
    ext_idle_notification_v1_add_listener(notification_, &EXT_LISTENER, this);
  } else if (kde_idle_ != nullptr) {
    kde_timeout_ = org_kde_kwin_idle_get_idle_timeout(kde_idle_, seat_, timeout);
    org_kde_kwin_idle_timeout_add_listener(kde_timeout_, &KDE_LISTENER, this);
  } else {
    return false;
  }
  // Both protocols start counting at the request: the user counts as present until told otherwise.
  snapshot_->set_active();
  // EAGAIN only means the socket is full: the rest stays queued, and read_events() flushes again.
  if (wl_display_flush(display_) < 0 && errno != EAGAIN) return false;
  socket_ = new QSocketNotifier(wl_display_get_fd(display_), QSocketNotifier::Read);
  QObject::connect(socket_, &QSocketNotifier::activated, this, [this] { read_events(); });
  return true;
}

void WaylandIdleSource::on_idle() {
  // The event carries no figure, but it comes once input has been missing for the notice time.
  // With a notice of 60 s, an event at 100 s on the clock stores 40 s, and a read at 130 s gives
  // 90 s idle.
  snapshot_->set_idle(IdleSnapshot::Clock::now(), notice_after_);
}

void WaylandIdleSource::on_resumed() {
  snapshot_->set_active();
}

void WaylandIdleSource::read_events() {
  // The connection is ours alone and used on this thread only, but the prepare/read pair keeps
  // a read from ever blocking the event loop.
  while (wl_display_prepare_read(display_) != 0) {
    // prepare_read refuses while events are still queued, so they are dispatched until the queue
    // is empty.
    if (wl_display_dispatch_pending(display_) < 0) return fail();
  }
  // This only moves events from the socket into the queue; the dispatch after it runs the
  // listeners.
  if (wl_display_read_events(display_) < 0) return fail();
  if (wl_display_dispatch_pending(display_) < 0) return fail();
  if (wl_display_flush(display_) < 0 && errno != EAGAIN) return fail();
}

void WaylandIdleSource::fail() {
  std::fprintf(stderr,
               "kelvora: lost the Wayland connection that reports idle time (%s); time away is no "
               "longer seen\n",
               std::strerror(wl_display_get_error(display_)));
  // No resumed event can come any more, so an idle start left in the snapshot would grow without
  // end.
  snapshot_->set_active();
  // A closed socket keeps reporting itself readable, which would call read_events() over and over.
  socket_->setEnabled(false);
}

}  // namespace kelvora
