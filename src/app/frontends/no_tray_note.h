// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Without a system tray Kelvora has no icon; one note per start says it is running and how to
// reach it.
#pragma once

#include <QString>
#include <QtGlobal>

namespace kelvora {

class Notifications;

// How long after start a tray may still come before the note is posted: at login the panel
// often starts after the programs it autostarts.
inline constexpr int NO_TRAY_GRACE_MS = 10'000;

// In English; posted in the user's language.
inline constexpr const char* NO_TRAY_SUMMARY =
    QT_TRANSLATE_NOOP("NoTrayNote", "Kelvora is running");

// The note's text for the desktop named by $XDG_CURRENT_DESKTOP (a colon-separated list).
QString no_tray_body(const QString& current_desktop);

// Posts the note; where no notification server answers, the same words go to stderr.
void post_no_tray_note(Notifications& notifications);

}  // namespace kelvora
