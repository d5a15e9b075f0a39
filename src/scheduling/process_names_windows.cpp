// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Process names on Windows, from a Toolhelp snapshot (executable names, ".exe" included).
#include <windows.h>
// Apart from <windows.h>, so that sorting the includes cannot put it first: it needs the types
// <windows.h> declares.
#include <tlhelp32.h>

#include "scheduling/process_names.h"

namespace kelvora {

bool HAS_PROCESS_LIST() {
  return true;
}

std::optional<std::set<std::string>> running_process_names() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return std::nullopt;
  std::set<std::string> names;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL ok = Process32FirstW(snapshot, &entry); ok; ok = Process32NextW(snapshot, &entry)) {
    const int len =
        WideCharToMultiByte(CP_UTF8, 0, entry.szExeFile, -1, nullptr, 0, nullptr, nullptr);
    if (len <= 1) continue;
    std::string name(static_cast<std::size_t>(len - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, entry.szExeFile, -1, name.data(), len, nullptr, nullptr);
    names.insert(std::move(name));
  }
  CloseHandle(snapshot);
  return names;
}

}  // namespace kelvora
