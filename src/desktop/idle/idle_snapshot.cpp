// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The idle reading shared between the main thread and the timer thread. The fields are read one
// by one: a reading taken while the main thread stores may mix an old field with a new one, which
// lasts one pass of the timer and each mix is a state it handles anyway.
#include "desktop/idle/idle_snapshot.h"

#include <algorithm>

namespace kelvora {

namespace {

std::int64_t to_ms(IdleSnapshot::Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

bool stale(std::int64_t confirmed_ms, IdleSnapshot::Clock::time_point now) {
  return to_ms(now) - confirmed_ms >
         std::chrono::duration_cast<std::chrono::milliseconds>(READING_STALE_AFTER).count();
}

}  // namespace

void IdleSnapshot::set_active() {
  _idle_since_ms.store(ACTIVE, std::memory_order_relaxed);
}

void IdleSnapshot::set_idle(Clock::time_point noticed, std::chrono::milliseconds idle_for) {
  _idle_confirmed_ms.store(to_ms(noticed), std::memory_order_relaxed);
  // Released after its confirmation, so a reader that sees the new reading sees it confirmed.
  _idle_since_ms.store(to_ms(noticed) - std::max<std::int64_t>(idle_for.count(), 0),
                       std::memory_order_release);
}

void IdleSnapshot::confirm_idle(Clock::time_point now) {
  _idle_confirmed_ms.store(to_ms(now), std::memory_order_relaxed);
}

void IdleSnapshot::set_unknown() {
  _idle_since_ms.store(UNKNOWN, std::memory_order_relaxed);
}

void IdleSnapshot::set_locked(bool locked, Clock::time_point now) {
  _lock_confirmed_ms.store(to_ms(now), std::memory_order_relaxed);
  _locked.store(locked, std::memory_order_release);
}

std::optional<SessionActivity> IdleSnapshot::read(Clock::time_point now) const {
  SessionActivity activity;
  activity.locked = _locked.load(std::memory_order_acquire) &&
                    !stale(_lock_confirmed_ms.load(std::memory_order_relaxed), now);
  const std::int64_t since = _idle_since_ms.load(std::memory_order_acquire);
  if (since == ACTIVE) return activity;
  if (since == UNKNOWN || stale(_idle_confirmed_ms.load(std::memory_order_relaxed), now)) {
    // Idle time unknown: as if there were no source, except that a known lock still counts.
    if (!activity.locked) return std::nullopt;
    return activity;
  }
  // A reading taken just before a notice was stored may see `now` earlier than `since`.
  activity.idle_seconds = std::max<std::int64_t>(to_ms(now) - since, 0) / 1000;
  return activity;
}

}  // namespace kelvora
