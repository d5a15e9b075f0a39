// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/recorder/history_path.h"

#include <QStandardPaths>

namespace kelvora {

std::string history_path() {
  // The generic data folder follows XDG_DATA_HOME on Linux and is the platform's own elsewhere.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return (folder + QStringLiteral("/kelvora/history.sqlite3")).toStdString();
}

}  // namespace kelvora
