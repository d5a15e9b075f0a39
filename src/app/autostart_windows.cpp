// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting at login on Windows: a value under the user's Run key, named after the app. Task
// Manager's start-up page turns it off without removing it, so a value already there is the
// user's choice and is never written again.
#include <QSettings>

#include "app/autostart.h"
#include "app/autostart_common.h"
#include "app/identity.h"

namespace kelvora {
namespace {
constexpr const char* RUN_KEY =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
}  // namespace

QString autostart_path() {
  return QStringLiteral("%1\\%2").arg(RUN_KEY, APP_NAME);
}

AutostartResult add_autostart(const QString& program) {
  QSettings run(RUN_KEY, QSettings::NativeFormat);
  if (run.contains(APP_NAME)) return AutostartResult::kept;
  const std::optional<QString> value = run_value(program);
  if (!value) {
    report_autostart_failure(
        autostart_path(),
        QStringLiteral("the program's path \"%1\" cannot be written in it").arg(program));
    return AutostartResult::failed;
  }
  run.setValue(APP_NAME, *value);
  run.sync();
  if (run.status() != QSettings::NoError) {
    report_autostart_failure(autostart_path(), QStringLiteral("the registry refused the value"));
    return AutostartResult::failed;
  }
  return AutostartResult::written;
}

}  // namespace kelvora
