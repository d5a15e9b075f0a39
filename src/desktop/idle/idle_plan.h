// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which idle sources a Linux session can offer, in the order to try them. A pure function of
// the toolkit's platform and the session's environment, so every kind of session is a table row.
#pragma once

#include <QString>
#include <vector>

namespace kelvora {

enum class IdleSourceKind {
  wayland_protocol,  // ext-idle-notify-v1, else org_kde_kwin_idle, on our own Wayland connection
  mutter,            // org.gnome.Mutter.IdleMonitor on the session bus
  xsync,             // the X server's IDLETIME counter with alarms
};

struct SessionFacts {
  QString platform_name;         // QGuiApplication::platformName()
  QString session_type;          // XDG_SESSION_TYPE
  bool wayland_display = false;  // WAYLAND_DISPLAY or WAYLAND_SOCKET set
  bool x_display = false;        // DISPLAY set
};

SessionFacts this_session_facts();
std::vector<IdleSourceKind> plan_idle_sources(const SessionFacts& session);

}  // namespace kelvora
