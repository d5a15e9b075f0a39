// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting at login on macOS: a LaunchAgent in the user's own folder, which launchd loads at
// login; System Settings lists it under login items, where the user turns it off.
#include <QDir>

#include "app/autostart.h"
#include "app/autostart_common.h"
#include "app/identity.h"

namespace kelvora {

QString autostart_path() {
  return QDir::homePath() + "/Library/LaunchAgents/" + APP_ID + ".plist";
}

AutostartResult add_autostart(const QString& program) {
  return write_login_file(autostart_path(), launch_agent_plist(program), program);
}

}  // namespace kelvora
