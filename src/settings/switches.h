// The on/off settings: absent from the file until the user first changes one, and on by default.
#pragma once

#include <string>

#include "settings/config.h"

namespace kelvora {

// Whether time without keyboard or pointer input counts as a break.
inline constexpr const char* COUNT_TIME_AWAY = "count_time_away";
// Whether a notice comes shortly before each break.
inline constexpr const char* WARN_BEFORE_BREAK = "warn_before_break";
// Whether breaks, time away and work are recorded in the history.
inline constexpr const char* KEEP_HISTORY = "keep_history";
// Whether a break that falls due waits while a full-screen window or Do Not Disturb is on.
inline constexpr const char* HOLD_WHEN_BUSY = "hold_when_busy";

// The switch `key` of `record`: its value when it is true or false; on when absent. Any other
// value is on too, and `warning` (if given) receives one line saying so.
bool switch_on(const Json& record, const char* key, std::string* warning = nullptr);

}  // namespace kelvora
