// On macOS CLOCK_MONOTONIC keeps counting while the system sleeps (CLOCK_UPTIME_RAW does not).
#include <ctime>

#include "scheduling/session_clock.h"

namespace kelvora {

std::int64_t session_clock_seconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec);
}

}  // namespace kelvora
