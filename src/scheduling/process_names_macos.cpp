// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Process names on macOS, from libproc.
#include <libproc.h>

#include <vector>

#include "scheduling/process_names.h"

namespace kelvora {

bool HAS_PROCESS_LIST() {
  return true;
}

std::optional<std::set<std::string>> running_process_names() {
  const int count = proc_listallpids(nullptr, 0);
  if (count <= 0) return std::nullopt;
  std::vector<pid_t> pids(static_cast<std::size_t>(count) + 64);
  const int got = proc_listallpids(pids.data(), static_cast<int>(pids.size() * sizeof(pid_t)));
  if (got <= 0) return std::nullopt;
  std::set<std::string> names;
  char name[2 * MAXCOMLEN + 1];
  for (int i = 0; i < got; ++i) {
    // A process that ended meanwhile gives no name and is skipped.
    if (proc_name(pids[static_cast<std::size_t>(i)], name, sizeof name) > 0) names.insert(name);
  }
  return names;
}

}  // namespace kelvora
