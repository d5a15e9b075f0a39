// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Idle time from the Wayland compositor: ext-idle-notify-v1 where offered, else KDE's
// org_kde_kwin_idle, on a connection of our own so that it works whether Qt runs on Wayland or
// through XWayland. The protocol code lives in a module loaded on first use (wayland_idle_link.h).
#pragma once

#include <QString>
#include <memory>

#include "desktop/idle/idle_source.h"
#include "desktop/wayland_idle_module/wayland_idle_link.h"

class QSocketNotifier;

namespace kelvora {

class WaylandIdleSource : public IdleSource {
 public:
  // The module's name, found through the program's library path (libkelvora-wayland-idle.so).
  static constexpr const char* MODULE = "kelvora-wayland-idle";

  // nullptr when the module cannot be loaded, there is no compositor to connect to, or it offers
  // neither protocol.
  static WaylandIdleSource* start(std::shared_ptr<IdleSnapshot> snapshot, const IdlePace& pace,
                                  QObject* parent);
  ~WaylandIdleSource() override;

  // "ext-idle-notify-v1" or "org_kde_kwin_idle".
  QString protocol_name() const;

 private:
  WaylandIdleSource(const KelvoraWaylandIdleApi& api, std::shared_ptr<IdleSnapshot> snapshot,
                    const IdlePace& pace, QObject* parent);
  static void _on_event(void* context, KelvoraWaylandIdleEvent event);
  void _read_events();
  void _recheck() override;
  void _sample_input() override { _report_input(!_gap_idle); }
  void _input_watch_changed(bool on) override;
  void _fail();

  const KelvoraWaylandIdleApi& _api;
  KelvoraWaylandIdle* _idle = nullptr;
  bool _gap_idle = false;
  bool _failed = false;
  QSocketNotifier* _socket = nullptr;
};

}  // namespace kelvora
