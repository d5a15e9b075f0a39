// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Process names on Linux, from /proc. The kernel cuts `comm` at 15 characters, so a cut name is
// completed from the executable's own name when that begins with it ("microsoft teams").
#include <filesystem>
#include <fstream>
#include <iterator>

#include "scheduling/process_names.h"

namespace kelvora {
namespace {

constexpr std::size_t COMM_MAX = 15;

bool read_file(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The name the system gives the process, or "" when it ended while we looked.
std::string process_name(const std::filesystem::path& dir) {
  std::string comm;
  if (!read_file(dir / "comm", comm)) return {};
  if (!comm.empty() && comm.back() == '\n') comm.pop_back();
  if (comm.size() < COMM_MAX) return comm;
  std::string cmdline;
  if (!read_file(dir / "cmdline", cmdline)) return comm;
  const std::string argv0 = cmdline.substr(0, cmdline.find('\0'));
  const std::string base = std::filesystem::path(argv0).filename().string();
  return base.size() > comm.size() && base.compare(0, comm.size(), comm) == 0 ? base : comm;
}

}  // namespace

bool HAS_PROCESS_LIST() {
  static const bool available = std::filesystem::exists("/proc/self/comm");
  return available;
}

std::optional<std::set<std::string>> running_process_names() {
  std::error_code ec;
  std::filesystem::directory_iterator it("/proc", ec);
  if (ec) return std::nullopt;
  std::set<std::string> names;
  for (const auto& entry : it) {
    const std::string pid = entry.path().filename().string();
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    // A process that ends while the list is read is simply no longer running.
    if (std::string name = process_name(entry.path()); !name.empty()) names.insert(name);
  }
  return names;
}

}  // namespace kelvora
