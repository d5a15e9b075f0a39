// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings a break needs, read afresh and made safe: bad values fall back to the defaults.
#pragma once

#include <cstdint>
#include <string>

#include "settings/config.h"

namespace kelvora {

// `interval` × 60 as whole seconds (rounded up); a value that is not a number of at least 1
// uses the default of 60 minutes. `warning` (if given) receives one line saying so.
std::int64_t interval_seconds(const Json& interval, std::string* warning = nullptr);

// `break_duration` × 60 as whole seconds; a value that is not a number of at least 1 uses the
// default of 2 minutes. `warning` (if given) receives one line saying so.
std::int64_t break_seconds(const Json& break_duration, std::string* warning = nullptr);

// The stored buddy, or "cat" when it is empty or not text.
std::string break_buddy(const Json& buddy);

enum class BreakKind { long_break, eye_break };

// One break: who shows it, for how long, and which kind of break it is.
struct BreakRequest {
  std::string buddy;
  std::int64_t seconds = 0;
  BreakKind kind = BreakKind::long_break;
  bool operator==(const BreakRequest&) const = default;
};

// The long break that `record` asks for. Warnings about bad values are printed on stderr.
BreakRequest break_request(const Json& record);
// An eye break of `seconds` with the buddy `record` names.
BreakRequest eye_break_request(const Json& record, std::int64_t seconds);

}  // namespace kelvora
