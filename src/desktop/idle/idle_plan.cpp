// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The order in which a Linux session's idle sources are tried.
#include "desktop/idle/idle_plan.h"

#include <QGuiApplication>

namespace kelvora {

SessionFacts this_session_facts() {
  SessionFacts facts;
  facts.platform_name = QGuiApplication::platformName();
  facts.session_type = qEnvironmentVariable("XDG_SESSION_TYPE");
  facts.wayland_display = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                          !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET");
  facts.x_display = !qEnvironmentVariableIsEmpty("DISPLAY");
  return facts;
}

std::vector<IdleSourceKind> plan_idle_sources(const SessionFacts& session) {
  // Platforms that draw into memory have no user in front of them.
  if (session.platform_name == QLatin1String("offscreen") ||
      session.platform_name == QLatin1String("minimal"))
    return {};
  // Under Wayland, XWayland's idle counter only sees input given to X windows, so the X server
  // is no witness even when Qt itself runs through it.
  const bool wayland = session.wayland_display ||
                       session.session_type == QLatin1String("wayland") ||
                       session.platform_name.startsWith(QLatin1String("wayland"));
  if (wayland) return {IdleSourceKind::wayland_protocol, IdleSourceKind::mutter};
  if (session.platform_name == QLatin1String("xcb") || session.x_display)
    return {IdleSourceKind::xsync, IdleSourceKind::mutter};
  return {};
}

}  // namespace kelvora
