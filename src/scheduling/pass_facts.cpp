// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheduling/pass_facts.h"

#include "scheduling/break_settings.h"
#include "settings/setting_keys.h"
#include "settings/switches.h"

namespace kelvora {

// Gathers the settings and their warnings in one pass over the record, so the order of the reads
// below is the order of the warning's lines.
PassSettings read_pass_settings(const Json& record) {
  PassSettings read;
  const auto add_warning = [&](const std::string& line) {
    // The newline goes before each line but the first, so two warnings "a" and "b" give "a\nb".
    if (!line.empty()) read.warning += (read.warning.empty() ? "" : "\n") + line;
  };
  std::string line;
  read.interval = std::chrono::seconds(interval_seconds(field(record, INTERVAL), &line));
  add_warning(line);
  const auto read_switch = [&](const char* key) {
    // Fresh for each key, so one switch's warning cannot be added again under the next.
    std::string switch_warning;
    const bool on = switch_on(record, key, &switch_warning);
    add_warning(switch_warning);
    return on;
  };
  read.count_time_away = read_switch(COUNT_TIME_AWAY);
  read.warn_before_break = read_switch(WARN_BEFORE_BREAK);
  read.hold_when_busy = read_switch(HOLD_WHEN_BUSY);
  std::string hours_warning;
  read.hours = read_work_hours(record, &hours_warning);
  // Hours that are switched off become null, yet their warning is still added below.
  if (read.hours && !read.hours->on) read.hours.reset();
  add_warning(hours_warning);
  std::string eye_warning;
  read.eye = eye_breaks_on(record, &eye_warning);
  add_warning(eye_warning);
  // The break's length is warned about when a break asks for it.
  read.planned = std::chrono::seconds(break_seconds(field(record, BREAK_DURATION)));
  return read;
}

}  // namespace kelvora
