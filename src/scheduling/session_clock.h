// A clock for measuring time away: it runs on while the computer sleeps and never jumps when the
// wall clock is set (time zone, NTP), unlike the system and steady clocks.
#pragma once

#include <cstdint>

namespace kelvora {

// Whole seconds since an arbitrary start, counting time spent in suspend or hibernation.
std::int64_t session_clock_seconds();

}  // namespace kelvora
