// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Wayland idle connection as a plain C interface. It is built into a module of its own, which
// the tray loads only in a Wayland session, so that elsewhere libwayland-client and what it pulls
// in are never mapped.
#pragma once

#include <cstdint>

extern "C" {

struct KelvoraWaylandIdle;

enum KelvoraWaylandIdleEvent {
  kelvora_wayland_idle,         // no input for the notice time
  kelvora_wayland_resumed,      // input again
  kelvora_wayland_gap_idle,     // no input for the gap time
  kelvora_wayland_gap_resumed,  // input again after that
  kelvora_wayland_synced,       // the compositor answered a sync
};

using KelvoraWaylandIdleHandler = void (*)(void* context, KelvoraWaylandIdleEvent event);

struct KelvoraWaylandIdleApi {
  // Connects to the session's compositor and asks to be told after `notice_ms` without input;
  // nullptr when there is no compositor or it offers neither idle protocol.
  KelvoraWaylandIdle* (*open)(std::uint32_t notice_ms, KelvoraWaylandIdleHandler handler,
                              void* context);
  void (*close)(KelvoraWaylandIdle* idle);
  // "ext-idle-notify-v1" or "org_kde_kwin_idle".
  const char* (*protocol)(const KelvoraWaylandIdle* idle);
  int (*fd)(const KelvoraWaylandIdle* idle);
  // Reads and handles what the compositor sent, never blocking; false once the connection is lost.
  bool (*dispatch)(KelvoraWaylandIdle* idle);
  // Asks for a kelvora_wayland_synced once everything sent before it has been handled.
  bool (*sync)(KelvoraWaylandIdle* idle);
  // A second notice after `gap_ms` without input; 0 takes it back.
  bool (*watch_gap)(KelvoraWaylandIdle* idle, std::uint32_t gap_ms);
  // The connection's error number, for messages.
  int (*error)(const KelvoraWaylandIdle* idle);
};

// The module's one exported function.
#define KELVORA_WAYLAND_IDLE_ENTRY "kelvora_wayland_idle_api"
const KelvoraWaylandIdleApi* kelvora_wayland_idle_api();
}
