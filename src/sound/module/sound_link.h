// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The event sounds as a plain C interface. It is built into a module of its own, linked with
// libcanberra, which a break screen loads only when it plays a sound: the tray, the settings
// window and a silent break screen never map the sound libraries.
#pragma once

extern "C" {

struct KelvoraSound;

struct KelvoraSoundApi {
  // Starts the sound theme's `event_id` in the user's theme; nullptr when nothing plays (no
  // sound server, the desktop's event sounds switched off, no such sound). Never prints.
  KelvoraSound* (*play)(const char* event_id);
  // Waits while the sound plays, `longest_ms` at most, then stops it and frees it.
  void (*finish)(KelvoraSound* sound, int longest_ms);
};

// The module's one exported function.
#define KELVORA_SOUND_ENTRY "kelvora_sound_api"
const KelvoraSoundApi* kelvora_sound_api();
}
