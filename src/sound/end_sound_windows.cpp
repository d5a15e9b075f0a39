// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The end sound on Windows: the sound the user's scheme gives the system notification, played by
// PlaySound on a thread of its own so that the wait for it can be cut short.
#include <windows.h>
// mmsystem.h needs windows.h before it.
#include <mmsystem.h>

#include <chrono>

#include "sound/end_sound.h"

namespace kelvora {
namespace {

// An event of the sound scheme; with SND_NODEFAULT, a scheme without it plays nothing.
constexpr const wchar_t* SOUND_ALIAS = L"SystemNotification";

DWORD WINAPI play_to_the_end(LPVOID) {
  PlaySoundW(SOUND_ALIAS, nullptr, SND_ALIAS | SND_NODEFAULT | SND_SYNC);
  return 0;
}

}  // namespace

struct EndSound::Playing {
  HANDLE player;
  std::chrono::steady_clock::time_point started;

  ~Playing() {
    const auto left = static_cast<DWORD>(end_sound_wait_left(started).count());
    if (WaitForSingleObject(player, left) != WAIT_OBJECT_0) {
      PlaySoundW(nullptr, nullptr, 0);  // stops this process's sound
      WaitForSingleObject(player, INFINITE);
    }
    CloseHandle(player);
  }
};

EndSound::EndSound() = default;
EndSound::~EndSound() = default;
EndSound::EndSound(EndSound&& other) noexcept = default;
EndSound& EndSound::operator=(EndSound&& other) noexcept = default;

EndSound EndSound::play() {
  EndSound sound;
  const auto started = std::chrono::steady_clock::now();
  // Without a thread there is no sound; nothing else depends on it.
  HANDLE player = CreateThread(nullptr, 0, play_to_the_end, nullptr, 0, nullptr);
  if (player != nullptr) sound._playing.reset(new Playing{player, started});
  return sound;
}

}  // namespace kelvora
