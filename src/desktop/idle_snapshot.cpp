// The idle reading shared between the main thread and the timer thread.
#include "desktop/idle_snapshot.h"

#include <algorithm>

namespace kelvora {

namespace {

std::int64_t to_ms(IdleSnapshot::Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace

void IdleSnapshot::set_active() {
  idle_since_ms_.store(ACTIVE, std::memory_order_relaxed);
}

void IdleSnapshot::set_idle(Clock::time_point noticed, std::chrono::milliseconds idle_for) {
  idle_since_ms_.store(to_ms(noticed) - std::max<std::int64_t>(idle_for.count(), 0),
                       std::memory_order_relaxed);
}

void IdleSnapshot::set_locked(bool locked) {
  locked_.store(locked, std::memory_order_relaxed);
}

SessionActivity IdleSnapshot::read(Clock::time_point now) const {
  SessionActivity activity;
  activity.locked = locked_.load(std::memory_order_relaxed);
  const std::int64_t since = idle_since_ms_.load(std::memory_order_relaxed);
  // A reading taken just before a notice was stored may see `now` earlier than `since`.
  if (since != ACTIVE) activity.idle_seconds = std::max<std::int64_t>(to_ms(now) - since, 0) / 1000;
  return activity;
}

}  // namespace kelvora
