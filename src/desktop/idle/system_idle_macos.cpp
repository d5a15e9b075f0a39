// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Idle time on macOS: seconds since the last input event of any kind in the login session.
#include <CoreGraphics/CoreGraphics.h>

#include <cmath>

#include "desktop/idle/system_idle.h"

namespace kelvora {

std::optional<std::int64_t> system_idle_seconds() {
  const CFTimeInterval seconds = CGEventSourceSecondsSinceLastEventType(
      kCGEventSourceStateCombinedSessionState, kCGAnyInputEventType);
  if (!std::isfinite(seconds) || seconds < 0) return std::nullopt;
  return static_cast<std::int64_t>(seconds);
}

const char* system_idle_source_name() {
  return "CGEventSourceSecondsSinceLastEventType";
}

}  // namespace kelvora
