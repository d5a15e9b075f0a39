// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "module_loader/module_file.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "module_loader/module_build.h"
#include "module_loader/module_platform.h"

namespace kelvora {
namespace {

constexpr std::string_view MARK = KELVORA_MODULE_BUILD_MARK;
constexpr std::size_t DIGITS = 64;

bool all_hex(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

std::string find_module_file(const std::string& file_name, const std::vector<std::string>& dirs) {
  for (const std::string& dir : dirs) {
    if (dir.empty()) continue;
    const std::string path = dir.back() == '/' ? dir + file_name : dir + '/' + file_name;
    // Anything by that name counts as found: a folder or a file that cannot be read where the
    // module belongs is a fault to report, not a reason to load some other copy.
    if (path_taken(path)) return path;
  }
  return {};
}

bool read_module_build(const std::string& path, std::string* build, std::string* error) {
  build->clear();
  return read_file_chunks(path, MARK.size() + DIGITS - 1, error, [&](std::string_view window) {
    for (std::size_t at = window.find(MARK); at != std::string_view::npos;
         at = window.find(MARK, at + 1)) {
      const std::string_view digits = window.substr(at + MARK.size(), DIGITS);
      // A mark cut off by the window's end comes whole in the next window.
      if (digits.size() == DIGITS && all_hex(digits)) {
        *build = std::string(digits);
        return false;
      }
    }
    return true;
  });
}

ModuleCheck check_module_file(const std::string& path, const std::string& file_name,
                              const std::string& build) {
  ModuleCheck check;
  if (path.empty()) {
    check.problem = ModuleCheck::Problem::missing;
    check.path = file_name;
    check.detail = "is missing";
    return check;
  }
  check.path = path;
  std::string found;
  std::string error;
  if (!read_module_build(path, &found, &error)) {
    check.problem = ModuleCheck::Problem::unreadable;
    check.detail = "cannot be read: " + error;
  } else if (found != build) {
    check.problem = ModuleCheck::Problem::other_build;
    check.detail = "is from another build of Kelvora";
  }
  return check;
}

ModuleCheck check_module(const std::string& name, const std::string& build) {
  const std::string file_name = module_file_name(name);
  return check_module_file(find_module_file(file_name, module_search_dirs()), file_name, build);
}

std::string describe(const ModuleCheck& check) {
  return check.path + " " + (check.ok() ? "is from this build" : check.detail);
}

}  // namespace kelvora
