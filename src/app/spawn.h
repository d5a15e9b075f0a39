// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting child copies of the program's own executable.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "app/frontends/spawner.h"

namespace kelvora {

// The program's own executable. Call on the main thread while the application object exists:
// the toolkit caches the answer without a lock.
QString own_executable();

// `path`, then `args`, as exec takes them: pointers into both, ended by nullptr. Both must
// outlive the result.
inline std::vector<char*> exec_arguments(const char* path, const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(path)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// Starts `program` with exactly these arguments, detached: never waited for, no shell, no zombie
// left behind. Throws std::runtime_error when it cannot be started.
void _spawn(const QString& program, const std::vector<std::string>& args);

// A spawner for `program`, safe to call from any thread and after the application object is
// gone, since it reads nothing but its own copy of the path.
Spawner spawner_for(const QString& program);

}  // namespace kelvora
