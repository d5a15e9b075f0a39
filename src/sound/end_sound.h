// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's "complete" event sound, which tells someone who stepped away that their break is
// over. One file per platform plays it: canberra and the freedesktop sound theme (through a module
// of its own, so only a break screen that plays it ever maps the sound libraries), PlaySound on
// Windows, NSSound on macOS.
#pragma once

#include <algorithm>
#include <chrono>
#include <memory>

namespace kelvora {

// The longest a process waits for the sound once it has started it.
inline constexpr std::chrono::milliseconds END_SOUND_LONGEST{3000};

// What is left of that wait for a sound started at `started`; never below zero.
inline std::chrono::milliseconds end_sound_wait_left(
    std::chrono::steady_clock::time_point started) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      started + END_SOUND_LONGEST - std::chrono::steady_clock::now());
  return std::max(left, std::chrono::milliseconds(0));
}

class EndSound {
 public:
  // Nothing playing.
  EndSound();
  // Waits while the sound plays, until END_SOUND_LONGEST after it started at most, then stops it.
  ~EndSound();
  EndSound(EndSound&& other) noexcept;
  EndSound& operator=(EndSound&& other) noexcept;

  // Starts the sound and returns at once. Where it cannot play (no sound server, the desktop's
  // event sounds off, no such sound in the theme) nothing plays and nothing is said.
  static EndSound play();

  // Whether a sound was started.
  bool started() const { return _playing != nullptr; }

 private:
  struct Playing;
  std::unique_ptr<Playing> _playing;
};

}  // namespace kelvora
