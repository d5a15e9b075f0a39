// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Event sounds through libcanberra, which finds them in the user's sound theme (the freedesktop
// theme underneath every other) and plays them through the session's sound server. Built as a
// module without Qt; end_sound_linux.cpp loads it.
#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>

#include "app/identity.h"
#include "module_loader/module_build.h"
#include "modules/sound_build.h"
#include "sound/module/desktop_sound.h"
#include "sound/module/sound_link.h"

struct KelvoraSound {
  ca_context* context = nullptr;
  std::mutex mutex;
  std::condition_variable finished_changed;
  bool finished = false;
};

namespace {

constexpr std::uint32_t SOUND_ID = 1;

// Called on canberra's own thread once the sound has ended, whether played through or not.
void on_finished(ca_context*, std::uint32_t, int, void* data) {
  auto* sound = static_cast<KelvoraSound*>(data);
  const std::lock_guard<std::mutex> lock(sound->mutex);
  sound->finished = true;
  sound->finished_changed.notify_all();
}

// Every failure here means "no sound": a machine without a sound server is an ordinary one, so
// nothing of it is printed.
KelvoraSound* play(const char* event_id) {
  const kelvora::DesktopSound desktop = kelvora::desktop_sound();
  if (!desktop.event_sounds) return nullptr;
  auto* sound = new (std::nothrow) KelvoraSound;
  if (sound == nullptr) return nullptr;
  if (ca_context_create(&sound->context) != CA_SUCCESS) {
    delete sound;
    return nullptr;
  }
  ca_context* context = sound->context;
  // Through the session's sound server (PulseAudio, or PipeWire's stand-in for it) alone: canberra
  // would otherwise open the sound card itself, and where no server runs nothing should play.
  ca_context_set_driver(context, "pulse");
  ca_context_change_props(context, CA_PROP_APPLICATION_NAME, kelvora::APP_NAME,
                          CA_PROP_APPLICATION_ID, kelvora::APP_ID, CA_PROP_APPLICATION_ICON_NAME,
                          kelvora::APP_ID, nullptr);
  if (!desktop.theme.empty())
    ca_context_change_props(context, CA_PROP_CANBERRA_XDG_THEME_NAME, desktop.theme.c_str(),
                            nullptr);
  ca_proplist* properties = nullptr;
  int result = ca_context_open(context);
  if (result == CA_SUCCESS) result = ca_proplist_create(&properties);
  if (result == CA_SUCCESS) {
    ca_proplist_sets(properties, CA_PROP_EVENT_ID, event_id);
    // Played once in a long while: not worth a place in the sound server's cache.
    ca_proplist_sets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
    result = ca_context_play_full(context, SOUND_ID, properties, on_finished, sound);
    ca_proplist_destroy(properties);
  }
  if (result != CA_SUCCESS) {
    ca_context_destroy(context);
    delete sound;
    return nullptr;
  }
  return sound;
}

void finish(KelvoraSound* sound, int longest_ms) {
  if (sound == nullptr) return;
  {
    std::unique_lock<std::mutex> lock(sound->mutex);
    sound->finished_changed.wait_for(lock, std::chrono::milliseconds(longest_ms),
                                     [sound] { return sound->finished; });
  }
  // Stops a sound still playing; no callback comes after it.
  ca_context_destroy(sound->context);
  delete sound;
}

constexpr KelvoraSoundApi API = {
    .play = play,
    .finish = finish,
};

}  // namespace

KELVORA_MODULE_BUILD(KELVORA_SOUND_BUILD);

extern "C" __attribute__((visibility("default"))) const KelvoraSoundApi* kelvora_sound_api() {
  return &API;
}
