// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop says about event sounds: GNOME keeps them in org.gnome.desktop.sound.
#pragma once

#include <string>

namespace kelvora {

struct DesktopSound {
  // The desktop's "event sounds" switch.
  bool event_sounds = true;
  // The user's sound theme; empty leaves canberra's own choice (freedesktop).
  std::string theme;
};

// The user's choices where the desktop's schema is installed; the defaults elsewhere.
DesktopSound desktop_sound();

}  // namespace kelvora
