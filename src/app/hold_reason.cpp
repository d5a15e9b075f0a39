// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/hold_reason.h"

namespace kelvora {

// No `default` label, so a compiler can warn when a new reason is left out. A value outside the
// enumerators matches no case and ends at the same nullopt as `none`.
std::optional<std::string> hold_reason(std::optional<BusyReason> reading) {
  if (!reading) return std::nullopt;
  switch (*reading) {
    case BusyReason::fullscreen:
      return "a full-screen window";
    case BusyReason::do_not_disturb:
      return "Do Not Disturb";
    case BusyReason::system_busy:
      return "the system's busy state";
    case BusyReason::none:
      break;
  }
  return std::nullopt;
}

}  // namespace kelvora
