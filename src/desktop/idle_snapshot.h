// The latest idle reading, written by the main thread from a source's events and read by any
// thread: idle time is kept as the moment input stopped, so it grows without anyone waking up.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "desktop/idle.h"

namespace kelvora {

class IdleSnapshot {
 public:
  using Clock = std::chrono::steady_clock;

  // Input has been seen since the last notice (or no notice yet): idle time reads 0.
  void set_active();
  // At `noticed`, input had been missing for `idle_for` already.
  void set_idle(Clock::time_point noticed, std::chrono::milliseconds idle_for);
  void set_locked(bool locked);

  SessionActivity read(Clock::time_point now) const;

 private:
  static constexpr std::int64_t ACTIVE = INT64_MIN;
  // Milliseconds on the steady clock at which input stopped, or ACTIVE.
  std::atomic<std::int64_t> idle_since_ms_{ACTIVE};
  std::atomic<bool> locked_{false};
};

}  // namespace kelvora
