// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Do Not Disturb on desktops that say it on the session: the notification server's `Inhibited`
// property (KDE Plasma), and GNOME's show-banners setting, read by `gsettings` so that the tray
// process never loads GIO.
#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "desktop/busy/busy_signals.h"

namespace kelvora {

// How long a question to another program may take; no answer by then means no hold.
inline constexpr int BUSY_PEER_TIMEOUT_MS = 2000;

// Asks org.freedesktop.Notifications for `Inhibited`, without starting a server that is not there.
std::unique_ptr<BusyProbe> make_notifications_probe(QDBusConnection bus);

// `gsettings get org.gnome.desktop.notifications show-banners` prints "true" or "false".
std::optional<BusyReason> show_banners_reason(const QByteArray& output);
// Runs `program` (gsettings) with the arguments above; `program` may name a fake for tests.
std::unique_ptr<BusyProbe> make_show_banners_probe(QString program);

}  // namespace kelvora
