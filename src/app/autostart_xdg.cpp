// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting at login on Linux and the BSDs: a freedesktop autostart entry. Desktops list it in
// their own start-up settings, where the user turns it off (Hidden=true) or edits it.
#include <QDir>
#include <QtGlobal>

#include "app/autostart.h"
#include "app/autostart_common.h"

namespace kelvora {

QString autostart_path() {
  QString config_home = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (config_home.isEmpty() || QDir::isRelativePath(config_home))
    config_home = QDir::homePath() + "/.config";
  return config_home + "/autostart/kelvora.desktop";
}

AutostartResult add_autostart(const QString& program) {
  return write_login_file(autostart_path(), autostart_entry(program), program);
}

}  // namespace kelvora
