// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/temp_home.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace kelvora::test {
namespace {
// Created on the first call and shared by every function here. The object is never deleted, so its
// destructor never removes the folder.
QTemporaryDir* home_dir() {
  static QTemporaryDir* dir = new QTemporaryDir(QDir::tempPath() + "/kelvora-test-XXXXXX");
  return dir;
}
}  // namespace

std::string use_temp_home() {
  const QByteArray path = home_dir()->path().toLocal8Bit();
  qputenv("HOME", path);
  // Data such as the history then lives under the temporary home too.
  qunsetenv("XDG_DATA_HOME");
  // Removes the folder explicitly, since the leaked object's destructor won't.
  std::atexit([] { home_dir()->remove(); });
  return path.toStdString();
}

std::string config_path() {
  return home_dir()->path().toStdString() + "/.kelvora_config.json";
}

void write_config_bytes(const std::string& bytes) {
  QFile f(QString::fromStdString(config_path()));
  // Ends the whole process, so no test runs on against stale settings.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string read_config_bytes(bool* exists) {
  QFile f(QString::fromStdString(config_path()));
  // Set before opening, because a missing file and an empty one both return an empty string.
  if (exists) *exists = f.exists();
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

void remove_config() {
  // A missing file only makes this return false, which is ignored.
  QFile::remove(QString::fromStdString(config_path()));
}

}  // namespace kelvora::test
