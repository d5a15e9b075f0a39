// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Idle time on Windows: the tick count of the last input the system saw.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "desktop/idle/system_idle.h"

namespace kelvora {

std::optional<std::int64_t> system_idle_seconds() {
  LASTINPUTINFO info{};
  info.cbSize = sizeof(info);
  if (!GetLastInputInfo(&info)) return std::nullopt;
  // Both ticks are 32-bit and wrap after 49.7 days; unsigned subtraction stays right across it.
  const DWORD idle_ms = GetTickCount() - info.dwTime;
  return static_cast<std::int64_t>(idle_ms / 1000);
}

const char* system_idle_source_name() {
  return "GetLastInputInfo";
}

}  // namespace kelvora
