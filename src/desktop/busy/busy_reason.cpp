// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/busy/busy_reason.h"

namespace kelvora {

// Maps each BusyReason to a string literal, so callers need not free it; a value outside the enum
// leaves the switch and also gives "none".
const char* busy_reason_name(BusyReason reason) {
  switch (reason) {
    case BusyReason::none:
      return "none";
    case BusyReason::fullscreen:
      return "fullscreen";
    case BusyReason::do_not_disturb:
      return "do_not_disturb";
    case BusyReason::system_busy:
      return "system_busy";
  }
  return "none";
}

}  // namespace kelvora
