// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/busy/busy_own.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace kelvora {

namespace {

bool same_name(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The break screen runs as a detached child, so its parent is not us; its executable is.
bool runs_our_executable(std::int64_t pid) {
  struct stat ours {};
  struct stat theirs {};
  const std::string exe = "/proc/" + std::to_string(pid) + "/exe";
  if (stat("/proc/self/exe", &ours) != 0 || stat(exe.c_str(), &theirs) != 0) return false;
  return ours.st_dev == theirs.st_dev && ours.st_ino == theirs.st_ino;
}

}  // namespace

bool is_own_window(const WindowOwner& owner) {
  for (const std::string& name : owner.names) {
    if (same_name(name, "kelvora") || same_name(name, KELVORA_APP_ID)) return true;
  }
  return owner.pid && *owner.pid > 0 && runs_our_executable(*owner.pid);
}

}  // namespace kelvora
