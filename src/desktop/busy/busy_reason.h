// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Why the user counts as busy. No Qt here: the Windows and macOS files use it on their own.
#pragma once

namespace kelvora {

enum class BusyReason {
  none,
  // A focused full-screen window that is not one of ours (on Windows also a full-screen Direct3D
  // or store app).
  fullscreen,
  // The desktop's Do Not Disturb (on Windows its quiet hours).
  do_not_disturb,
  // What only the system can tell: Windows' presentation mode.
  system_busy,
};

// A short English name for messages and logs: "none", "fullscreen", "do_not_disturb", ...
const char* busy_reason_name(BusyReason reason);

}  // namespace kelvora
