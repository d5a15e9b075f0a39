// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Busy on Windows: the shell's own answer to "may a notification interrupt the user now?".
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "desktop/busy/system_busy.h"

namespace kelvora {

std::optional<BusyReason> system_busy_reason() {
  QUERY_USER_NOTIFICATION_STATE state{};
  if (FAILED(SHQueryUserNotificationState(&state))) return std::nullopt;
  switch (state) {
    case QUNS_BUSY:  // a full-screen window, or presentation settings on
    case QUNS_RUNNING_D3D_FULL_SCREEN:
    case QUNS_APP:  // a full-screen store app
      return BusyReason::fullscreen;
    case QUNS_PRESENTATION_MODE:
      return BusyReason::system_busy;
    case QUNS_QUIET_TIME:
      return BusyReason::do_not_disturb;
    case QUNS_NOT_PRESENT:  // locked or switched away: the idle rules cover that
    case QUNS_ACCEPTS_NOTIFICATIONS:
      return BusyReason::none;
  }
  return std::nullopt;
}

const char* system_busy_source_name() {
  return "SHQueryUserNotificationState";
}

}  // namespace kelvora
