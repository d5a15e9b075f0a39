// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The busy signals of a Linux session, chosen from what it says it is: each is only asked when a
// reading is taken, so a signal this desktop does not offer costs one failed question.
#include <QDBusConnection>
#include <QString>

#include "desktop/busy/busy_dbus.h"
#include "desktop/busy/busy_ewmh.h"
#include "desktop/busy/busy_probes.h"
#include "desktop/busy/busy_sway.h"

namespace kelvora {

namespace {

bool desktop_is(const char* name) {
  const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
  return desktops.contains(QLatin1String(name), Qt::CaseInsensitive);
}

}  // namespace

std::vector<std::unique_ptr<BusyProbe>> session_busy_probes() {
  std::vector<std::unique_ptr<BusyProbe>> probes;
  const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
  const QString sway_socket = qEnvironmentVariable("SWAYSOCK");
  if (!sway_socket.isEmpty()) probes.push_back(make_sway_probe(sway_socket));
  // In an X11 session the window manager keeps the EWMH properties. Under Wayland, only KWin
  // keeps XWayland running from the start; sway's tree already holds its X clients, and GNOME
  // would start XWayland just to be asked.
  if (qEnvironmentVariableIsSet("DISPLAY") && sway_socket.isEmpty() &&
      (!wayland || desktop_is("KDE")))
    probes.push_back(make_ewmh_probe());
  if (QDBusConnection::sessionBus().isConnected())
    probes.push_back(make_notifications_probe(QDBusConnection::sessionBus()));
  if (desktop_is("GNOME")) probes.push_back(make_show_banners_probe(QStringLiteral("gsettings")));
  return probes;
}

}  // namespace kelvora
