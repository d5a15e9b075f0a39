// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Login entries that are files (the freedesktop entry, the macOS LaunchAgent): the file is the
// on/off switch the user edits or removes, so once it exists it is never written again.
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "app/autostart_common.h"

namespace kelvora {

AutostartResult write_login_file(const QString& path, const std::optional<std::string>& text,
                                 const QString& program) {
  const QFileInfo existing(path);
  // A dangling link is an entry too: the user put it there.
  if (existing.exists() || existing.isSymLink()) return AutostartResult::kept;

  if (!text) {
    report_autostart_failure(
        path, QStringLiteral("the program's path \"%1\" cannot be written in it").arg(program));
    return AutostartResult::failed;
  }
  if (!QDir().mkpath(existing.absolutePath())) {
    report_autostart_failure(
        path, QStringLiteral("cannot create the folder %1").arg(existing.absolutePath()));
    return AutostartResult::failed;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text->data(), static_cast<qint64>(text->size())) !=
          static_cast<qint64>(text->size()) ||
      !file.commit()) {
    report_autostart_failure(path, file.errorString());
    return AutostartResult::failed;
  }
  return AutostartResult::written;
}

}  // namespace kelvora
