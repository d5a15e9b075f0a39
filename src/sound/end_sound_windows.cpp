// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The end sound on Windows: the sound the user's scheme gives the system notification, played by
// PlaySound on a thread of its own so that the wait for it can be cut short.
#include <windows.h>
// mmsystem.h needs windows.h before it.
#include <mmsystem.h>

#include <chrono>
#include <future>
#include <thread>

#include "sound/end_sound.h"

namespace kelvora {
namespace {

// An event of the sound scheme; with SND_NODEFAULT, a scheme without it plays nothing.
constexpr const wchar_t* SOUND_ALIAS = L"SystemNotification";

}  // namespace

struct EndSound::Playing {
  std::thread player;
  std::future<void> finished;
  std::chrono::steady_clock::time_point started;

  ~Playing() {
    if (finished.wait_until(started + END_SOUND_LONGEST) != std::future_status::ready)
      PlaySoundW(nullptr, nullptr, 0);  // stops this process's sound
    player.join();
  }
};

EndSound::EndSound() = default;
EndSound::~EndSound() = default;
EndSound::EndSound(EndSound&& other) noexcept = default;
EndSound& EndSound::operator=(EndSound&& other) noexcept = default;

EndSound EndSound::play() {
  EndSound sound;
  std::packaged_task<void()> task(
      [] { PlaySoundW(SOUND_ALIAS, nullptr, SND_ALIAS | SND_NODEFAULT | SND_SYNC); });
  auto playing = std::make_unique<Playing>();
  playing->finished = task.get_future();
  playing->started = std::chrono::steady_clock::now();
  try {
    playing->player = std::thread(std::move(task));
  } catch (const std::system_error&) {
    return sound;  // no thread, no sound
  }
  sound.playing_ = std::move(playing);
  return sound;
}

}  // namespace kelvora
