// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a child on Windows: the toolkit's detached start.
#include <QProcess>
#include <stdexcept>

#include "app/spawn.h"

namespace kelvora {

void _spawn(const QString& program, const std::vector<std::string>& args) {
  QStringList arguments;
  for (const auto& a : args) arguments << QString::fromStdString(a);
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  if (!process.startDetached())
    throw std::runtime_error("cannot start " + program.toStdString() + ": " +
                             process.errorString().toStdString());
}

}  // namespace kelvora
