// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Eye breaks: a few seconds of looking into the distance, every few minutes of work, beside the
// long break. Off until the user turns them on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "settings/config.h"
#include "settings/setting_keys.h"

namespace kelvora {

struct EyeBreaks {
  std::int64_t every = 20;    // minutes of work between two eye breaks
  std::int64_t seconds = 20;  // how long one lasts
  bool on = true;             // off keeps the chosen values without using them
  bool operator==(const EyeBreaks&) const = default;
};

// The settings window's spin boxes; the file takes any whole number of at least 1.
inline constexpr SpinRange EYE_SECONDS_SPIN{10, 120, 5};
inline constexpr SpinRange EYE_EVERY_SPIN{5, 60, 1};

// The stored eye breaks: nullopt for absent or null, and for a bad value, which `warning` (if
// given) then names in one line. Such a value means no eye breaks.
std::optional<EyeBreaks> read_eye_breaks(const Json& record, std::string* warning = nullptr);
// The stored form: {"every": 20, "seconds": 20}, plus "on": false when off.
Json eye_breaks_json(const EyeBreaks& eye);
// Whether `record` asks for eye breaks now; `warning` as for read_eye_breaks.
std::optional<EyeBreaks> eye_breaks_on(const Json& record, std::string* warning = nullptr);

}  // namespace kelvora
