// CLOCK_BOOTTIME is CLOCK_MONOTONIC plus the time spent suspended.
#include <ctime>

#include "scheduling/session_clock.h"

namespace kelvora {

std::int64_t session_clock_seconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec);
}

}  // namespace kelvora
