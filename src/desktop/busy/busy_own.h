// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Recognises Kelvora's own windows (the break screen, its covers, the first-run picker), which are
// full screen by design and must never hold a break. They run in child processes of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvora {

// What a desktop tells about a window's program: its process id, and names such as the X11
// class and instance or the Wayland app id.
struct WindowOwner {
  std::optional<std::int64_t> pid;
  std::vector<std::string> names;
};

using OwnWindowTest = std::function<bool(const WindowOwner&)>;

// True when the window's process runs our executable, or one of its names is ours.
bool is_own_window(const WindowOwner& owner);

}  // namespace kelvora
