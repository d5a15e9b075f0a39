// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding a module's file as the program's loader would, and telling from a plain read of it
// whether it is the one this build expects: the tray checks the screens' module this way before
// each break without mapping any of it.
#pragma once

#include <string>
#include <vector>

#include "module_loader/module_platform.h"

namespace kelvora {

struct ModuleCheck {
  enum class Problem { none, missing, unreadable, other_build };
  Problem problem = Problem::none;
  // The file found, or the bare file name when there is none.
  std::string path;
  // What went wrong, in English, for stderr: "cannot be read: Permission denied".
  std::string detail;

  bool ok() const { return problem == Problem::none; }
};

// The first file called `file_name` in `dirs`; empty when none has one.
std::string find_module_file(const std::string& file_name, const std::vector<std::string>& dirs);

// The build number that follows the first mark in the file at `path`, read in chunks (nothing is
// mapped); empty when the file has none. False with `error` when the file cannot be read.
bool read_module_build(const std::string& path, std::string* build, std::string* error);

// Whether the module at `path` (empty: not found, then `file_name` is named) is there, readable
// and from build `build`.
ModuleCheck check_module_file(const std::string& path, const std::string& file_name,
                              const std::string& build);

// The module `name` as the loader would find it, checked against `build`.
ModuleCheck check_module(const std::string& name, const std::string& build);

// One line for stderr: "libkelvora-screens.so is from another build of Kelvora".
std::string describe(const ModuleCheck& check);

}  // namespace kelvora
