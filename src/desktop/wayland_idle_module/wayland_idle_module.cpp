// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Wayland idle notifications on a connection of our own: ext-idle-notify-v1 where offered, else
// KDE's org_kde_kwin_idle. Built as a module without Qt; idle_wayland.cpp loads it.
#include <wayland-client.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "desktop/wayland_idle_module/wayland_idle_link.h"
#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"
#include "module_loader/module_build.h"
#include "modules/wayland_idle_build.h"

// Holds one compositor connection and turns its idle events into calls of a plain C handler.
// open_idle connects, lets on_global bind the seat and the idle protocols during one round trip,
// and then places the notice. The caller waits on fd() and calls dispatch(); the handler runs
// inside that call, reached through the listener tables, whose data pointer is this struct. The
// handler must therefore not close the connection, because dispatch() still uses it afterwards.
// close_idle releases everything, also after an open that failed halfway.
struct KelvoraWaylandIdle {
  // One notification at the notice time, and one at the gap time while input is watched.
  struct Watch {
    // At most one of the two is set, depending on the protocol in use; both null means nothing is
    // being watched.
    ext_idle_notification_v1* ext = nullptr;
    org_kde_kwin_idle_timeout* kde = nullptr;
  };

  KelvoraWaylandIdleHandler handler = nullptr;
  void* context = nullptr;
  wl_display* display = nullptr;
  wl_registry* registry = nullptr;
  wl_seat* seat = nullptr;
  ext_idle_notifier_v1* notifier = nullptr;
  org_kde_kwin_idle* kde_idle = nullptr;
  Watch notice;
  Watch gap;
  // Non-null while a sync is unanswered; sync() uses this to avoid sending a second one.
  wl_callback* sync = nullptr;

  void tell(KelvoraWaylandIdleEvent event) { handler(context, event); }
};

namespace {

using Idle = KelvoraWaylandIdle;

Idle* idle_of(void* data) {
  return static_cast<Idle*>(data);
}

void on_global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
               std::uint32_t) {
  Idle* idle = idle_of(data);
  // The first seat is the user's; headless and single-seat desktops have only one.
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && idle->seat == nullptr) {
    idle->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0 &&
             idle->notifier == nullptr) {
    idle->notifier = static_cast<ext_idle_notifier_v1*>(
        wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
  } else if (std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0 &&
             idle->kde_idle == nullptr) {
    idle->kde_idle = static_cast<org_kde_kwin_idle*>(
        wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
  }
}

// Removed globals are ignored: the bound proxies stay until close_idle.
const wl_registry_listener REGISTRY_LISTENER = {
    on_global,
    [](void*, wl_registry*, std::uint32_t) {},
};

const ext_idle_notification_v1_listener EXT_LISTENER = {
    [](void* data, ext_idle_notification_v1*) { idle_of(data)->tell(kelvora_wayland_idle); },
    [](void* data, ext_idle_notification_v1*) { idle_of(data)->tell(kelvora_wayland_resumed); },
};
// Notice and gap pass the same data pointer, so the choice of table is the only thing that tells
// their events apart.
const ext_idle_notification_v1_listener EXT_GAP_LISTENER = {
    [](void* data, ext_idle_notification_v1*) { idle_of(data)->tell(kelvora_wayland_gap_idle); },
    [](void* data, ext_idle_notification_v1*) { idle_of(data)->tell(kelvora_wayland_gap_resumed); },
};
const org_kde_kwin_idle_timeout_listener KDE_LISTENER = {
    [](void* data, org_kde_kwin_idle_timeout*) { idle_of(data)->tell(kelvora_wayland_idle); },
    [](void* data, org_kde_kwin_idle_timeout*) { idle_of(data)->tell(kelvora_wayland_resumed); },
};
const org_kde_kwin_idle_timeout_listener KDE_GAP_LISTENER = {
    [](void* data, org_kde_kwin_idle_timeout*) { idle_of(data)->tell(kelvora_wayland_gap_idle); },
    [](void* data, org_kde_kwin_idle_timeout*) {
      idle_of(data)->tell(kelvora_wayland_gap_resumed);
    },
};
const wl_callback_listener SYNC_LISTENER = {
    [](void* data, wl_callback* callback, std::uint32_t) {
      Idle* idle = idle_of(data);
      wl_callback_destroy(callback);
      // Cleared before the handler is told, so that it can ask for a new sync at once. A stale
      // pointer would also make close_idle destroy the callback a second time.
      idle->sync = nullptr;
      idle->tell(kelvora_wayland_synced);
    },
};

bool flushed(Idle* idle) {
  // EAGAIN means the socket is full for now, not lost; the unsent requests stay buffered for a
  // later flush.
  return wl_display_flush(idle->display) >= 0 || errno == EAGAIN;
}

// Needs a bound seat and at least one idle protocol, which open_idle ensures, and an empty Watch,
// since the proxy stored in it is overwritten without being destroyed. With both protocols on
// offer, ext-idle-notify-v1 is used.
void watch(Idle* idle, Idle::Watch& watch, std::uint32_t ms, bool gap) {
  if (idle->notifier != nullptr) {
    watch.ext = ext_idle_notifier_v1_get_idle_notification(idle->notifier, ms, idle->seat);
    ext_idle_notification_v1_add_listener(watch.ext, gap ? &EXT_GAP_LISTENER : &EXT_LISTENER, idle);
  } else {
    watch.kde = org_kde_kwin_idle_get_idle_timeout(idle->kde_idle, idle->seat, ms);
    org_kde_kwin_idle_timeout_add_listener(watch.kde, gap ? &KDE_GAP_LISTENER : &KDE_LISTENER,
                                           idle);
  }
}

void drop(Idle::Watch& watch) {
  if (watch.ext != nullptr) ext_idle_notification_v1_destroy(watch.ext);
  if (watch.kde != nullptr) org_kde_kwin_idle_timeout_release(watch.kde);
  // Resetting the pointers makes a second drop harmless, as when the connection is closed after
  // the gap was taken back.
  watch = Idle::Watch{};
}

// Proxies have to go before the display they belong to. The null checks let open_idle use this at
// any stage once the display is set.
void close_idle(Idle* idle) {
  if (idle->sync != nullptr) wl_callback_destroy(idle->sync);
  drop(idle->gap);
  drop(idle->notice);
  if (idle->notifier != nullptr) ext_idle_notifier_v1_destroy(idle->notifier);
  // org_kde_kwin_idle has no destructor request; forgetting the proxy is all there is.
  if (idle->kde_idle != nullptr) wl_proxy_destroy(reinterpret_cast<wl_proxy*>(idle->kde_idle));
  if (idle->seat != nullptr) wl_seat_destroy(idle->seat);
  if (idle->registry != nullptr) wl_registry_destroy(idle->registry);
  // Sends the destroy and release requests queued above, which disconnecting alone would not do.
  wl_display_flush(idle->display);
  wl_display_disconnect(idle->display);
  delete idle;
}

Idle* open_idle(std::uint32_t notice_ms, KelvoraWaylandIdleHandler handler, void* context) {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return nullptr;
  // Running out of memory becomes a nullptr result like the other failures, instead of an
  // exception crossing the C interface.
  auto* idle = new (std::nothrow) Idle;
  if (idle == nullptr) {
    wl_display_disconnect(display);
    return nullptr;
  }
  idle->handler = handler;
  idle->context = context;
  idle->display = display;
  idle->registry = wl_display_get_registry(display);
  wl_registry_add_listener(idle->registry, &REGISTRY_LISTENER, idle);
  // The compositor announces its globals before it answers the round trip, so afterwards a null
  // seat or protocol means it was not offered.
  if (wl_display_roundtrip(display) < 0 || idle->seat == nullptr ||
      (idle->notifier == nullptr && idle->kde_idle == nullptr)) {
    close_idle(idle);
    return nullptr;
  }
  watch(idle, idle->notice, notice_ms, false);
  if (!flushed(idle)) {
    close_idle(idle);
    return nullptr;
  }
  return idle;
}

const char* protocol(const Idle* idle) {
  // Tests the same condition as watch(), so the name matches the protocol really used.
  return idle->notifier != nullptr ? "ext-idle-notify-v1" : "org_kde_kwin_idle";
}

int fd(const Idle* idle) {
  return wl_display_get_fd(idle->display);
}

bool dispatch(Idle* idle) {
  // The connection is ours alone and used on one thread only, but the prepare/read pair keeps a
  // read from ever blocking.
  while (wl_display_prepare_read(idle->display) != 0) {
    if (wl_display_dispatch_pending(idle->display) < 0) return false;
  }
  if (wl_display_read_events(idle->display) < 0) return false;
  if (wl_display_dispatch_pending(idle->display) < 0) return false;
  // Sends the requests that handlers made while the events were being dispatched.
  return flushed(idle);
}

bool sync(Idle* idle) {
  // A call made while one is outstanding sends nothing new, and a single synced event then serves
  // both.
  if (idle->sync == nullptr) {
    idle->sync = wl_display_sync(idle->display);
    wl_callback_add_listener(idle->sync, &SYNC_LISTENER, idle);
  }
  return flushed(idle);
}

bool watch_gap(Idle* idle, std::uint32_t gap_ms) {
  // The old watch goes first in either case: 5000 after 3000 replaces it, and 0 leaves none.
  drop(idle->gap);
  if (gap_ms > 0) watch(idle, idle->gap, gap_ms, true);
  return flushed(idle);
}

int error(const Idle* idle) {
  return wl_display_get_error(idle->display);
}

// The order must follow the struct's fields. dispatch and sync share a signature, as do fd and
// error, so swapping them would still compile.
const KelvoraWaylandIdleApi API = {open_idle, close_idle, protocol,  fd,
                                   dispatch,  sync,       watch_gap, error};

}  // namespace

KELVORA_MODULE_BUILD(KELVORA_WAYLAND_IDLE_BUILD);

extern "C" __attribute__((visibility("default"))) const KelvoraWaylandIdleApi*
kelvora_wayland_idle_api() {
  // The table is static: callers must not free it, and it is valid only while the module stays
  // loaded.
  return &API;
}
