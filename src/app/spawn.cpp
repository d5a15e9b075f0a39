// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/spawn.h"

#include <QCoreApplication>

namespace kelvora {

QString own_executable() {
  return QCoreApplication::applicationFilePath();
}

Spawner spawner_for(const QString& program) {
  // A deep copy, so no thread shares the caller's string data.
  return [program = QString(program.data(), program.size())](const std::vector<std::string>& args) {
    _spawn(program, args);
  };
}

}  // namespace kelvora
