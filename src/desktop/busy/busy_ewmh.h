// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Full screen on X11 (also X clients under XWayland), from the window manager's EWMH properties:
// the root window's _NET_ACTIVE_WINDOW, and that window's _NET_WM_STATE.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/busy/busy_own.h"
#include "desktop/busy/busy_signals.h"

namespace kelvora {

// The properties of the window that has the focus, as the X server gave them.
struct EwmhActiveWindow {
  std::vector<std::uint32_t> state;  // _NET_WM_STATE: atoms
  std::optional<std::uint32_t> pid;  // _NET_WM_PID
  std::string wm_class;              // WM_CLASS: instance and class, each ending in a NUL
};

// `active` is nullopt when no window has the focus.
BusyReason ewmh_busy_reason(const std::optional<EwmhActiveWindow>& active,
                            std::uint32_t fullscreen_atom, const OwnWindowTest& is_own);

// Opens its own connection to $DISPLAY for each question and closes it after.
std::unique_ptr<BusyProbe> make_ewmh_probe();

}  // namespace kelvora
