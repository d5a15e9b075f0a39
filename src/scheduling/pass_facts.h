// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What one pass of the timer knows, read once and handed to every schedule: the settings that
// shape the breaks and whether the pass lies in the work hours.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "settings/config.h"
#include "settings/eye_breaks.h"
#include "settings/work_hours.h"

namespace kelvora {

struct PassSettings {
  std::chrono::seconds interval{0};  // work between two long breaks
  std::chrono::seconds planned{0};   // how long a long break lasts
  bool count_time_away = true;
  bool warn_before_break = true;
  bool hold_when_busy = true;
  std::optional<WorkHours> hours;  // only when on
  std::optional<EyeBreaks> eye;    // only when on
  // Every bad value's line, in the order read; empty when all are good.
  std::string warning;
};

// The settings of `record`, bad values replaced by what they mean.
PassSettings read_pass_settings(const Json& record);

}  // namespace kelvora
