// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/eye_breaks.h"

#include <algorithm>

namespace kelvora {
namespace {

// Keeps seconds well inside 64 bits, as for the interval.
constexpr double LARGEST = 1e9;

// Takes 20 and 20.0 alike and refuses 20.5, as well as JSON true or "20", which are not numbers.
std::optional<std::int64_t> whole_number(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // Written as a negation so that a NaN, for which every ordering comparison is false, is refused
  // too.
  if (!(number >= 1)) return std::nullopt;
  // Past 2^53 every double is whole; below it the cast is exact (no libm call on the tray's
  // every-second path).
  if (number < 0x1p53 && static_cast<double>(static_cast<std::int64_t>(number)) != number)
    return std::nullopt;
  // Capping comes before the cast, so a huge number such as 1e300 becomes 1000000000 instead of
  // overflowing the integer.
  return static_cast<std::int64_t>(std::min(number, LARGEST));
}

}  // namespace

std::optional<EyeBreaks> read_eye_breaks(const Json& record, std::string* warning) {
  const auto found = record.find(EYE_BREAKS);
  if (found == record.end() || found->is_null()) return std::nullopt;
  const Json& value = *found;
  // Absent and null have already returned, so they never touch `warning`; each refusal from here
  // on goes through this helper.
  const auto fail = [&](const char* why) -> std::optional<EyeBreaks> {
    if (warning) *warning = bad_value_warning(setting(EYE_BREAKS), value, why);
    return std::nullopt;
  };
  if (!value.is_object()) return fail("is not an object");
  EyeBreaks eye;
  // Each key is paired with the field it fills. Both are required, and a failure at the second
  // discards the half-filled local `eye`.
  for (const auto& [key, target] :
       {std::pair{"every", &eye.every}, std::pair{"seconds", &eye.seconds}}) {
    const auto number = value.find(key);
    const std::optional<std::int64_t> whole =
        number != value.end() ? whole_number(*number) : std::nullopt;
    if (!whole) return fail("has an every or seconds that is not a whole number of at least 1");
    *target = *whole;
  }
  // A missing "on" leaves the field at true, which is why eye_breaks_json writes it only when
  // false. A null "on" is refused.
  if (const auto on = value.find("on"); on != value.end()) {
    if (!on->is_boolean()) return fail("has an on that is not true or false");
    eye.on = on->get<bool>();
  }
  return eye;
}

Json eye_breaks_json(const EyeBreaks& eye) {
  Json value = Json::object();
  value["every"] = eye.every;
  value["seconds"] = eye.seconds;
  if (!eye.on) value["on"] = false;
  return value;
}

std::optional<EyeBreaks> eye_breaks_on(const Json& record, std::string* warning) {
  std::optional<EyeBreaks> eye = read_eye_breaks(record, warning);
  // Switched-off breaks look the same to the caller as absent ones, and give no warning.
  if (eye && !eye->on) return std::nullopt;
  return eye;
}

}  // namespace kelvora
