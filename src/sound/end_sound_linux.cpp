// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The end sound through the sound module (sound_link.h), loaded at the first sound.
#include <utility>

#include "module_loader/module_loader.h"
#include "modules/sound_build.h"
#include "sound/end_sound.h"
#include "sound/module/sound_link.h"

namespace kelvora {
namespace {

const KelvoraSoundApi* sound_module() {
  // The static is set once per process, so a failed load is remembered as nullptr and not tried
  // again.
  static const KelvoraSoundApi* api = []() -> const KelvoraSoundApi* {
    const std::optional<QFunctionPointer> entry = load_module(
        {"kelvora-sound", KELVORA_SOUND_BUILD, "the sound module", KELVORA_SOUND_ENTRY});
    if (!entry) return nullptr;
    return reinterpret_cast<const KelvoraSoundApi* (*)()>(*entry)();
  }();
  return api;
}

}  // namespace

// Owned by one EndSound at a time; a moved-from one holds null, so finish runs once per sound.
struct EndSound::Playing {
  const KelvoraSoundApi* api;
  KelvoraSound* sound;
  std::chrono::steady_clock::time_point started;

  // Time already gone counts: one second after the start 2000 ms are left, after three or more 0.
  ~Playing() { api->finish(sound, static_cast<int>(end_sound_wait_left(started).count())); }
};

// Defaulted here because unique_ptr can delete Playing only where it is complete.
EndSound::EndSound() = default;
EndSound::~EndSound() = default;
EndSound::EndSound(EndSound&& other) noexcept = default;
EndSound& EndSound::operator=(EndSound&& other) noexcept = default;

EndSound EndSound::play() {
  EndSound sound;
  const KelvoraSoundApi* api = sound_module();
  if (api == nullptr) return sound;
  // Taken before play, so the time spent starting the sound counts towards the limit.
  const auto started = std::chrono::steady_clock::now();
  if (KelvoraSound* playing = api->play("complete"))
    sound._playing.reset(new Playing{api, playing, started});
  return sound;
}

}  // namespace kelvora
