// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The end sound on macOS: one of the system's alert sounds through NSSound, which plays it on its
// own and is asked now and then whether it is done.
#import <AppKit/AppKit.h>

#include <chrono>
#include <thread>

#include "sound/end_sound.h"

namespace kelvora {
namespace {

// The system sound that reads as "done" (in /System/Library/Sounds).
NSString* const SOUND_NAME = @"Glass";
constexpr std::chrono::milliseconds POLL{50};

}  // namespace

struct EndSound::Playing {
  NSSound* sound;  // retained
  std::chrono::steady_clock::time_point started;

  ~Playing() {
    while ([sound isPlaying] && end_sound_wait_left(started).count() > 0)
      std::this_thread::sleep_for(POLL);
    [sound stop];
    [sound release];
  }
};

EndSound::EndSound() = default;
EndSound::~EndSound() = default;
EndSound::EndSound(EndSound&& other) noexcept = default;
EndSound& EndSound::operator=(EndSound&& other) noexcept = default;

EndSound EndSound::play() {
  EndSound sound;
  @autoreleasepool {
    NSSound* named = [NSSound soundNamed:SOUND_NAME];
    if (named == nil || ![named play]) return sound;
    sound._playing.reset(new Playing{[named retain], std::chrono::steady_clock::now()});
  }
  return sound;
}

}  // namespace kelvora
