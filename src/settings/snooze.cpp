// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A snooze is a local wall-clock deadline in the settings file, so every process sees it.
#include "settings/snooze.h"

#include "settings/config.h"
#include "settings/setting_keys.h"

namespace kelvora {

void snooze(int minutes, const NowFn& now) {
  set_config(SNOOZE_UNTIL, format_local(add_minutes(now(), minutes)));
}

bool is_snoozed(const NowFn& now) {
  try {
    const Json stored = get(SNOOZE_UNTIL);
    if (is_empty_value(stored) || !stored.is_string()) return false;
    const auto deadline = parse_local(stored.get_ref<const std::string&>());
    if (!deadline) return false;
    if (now() < *deadline) return true;
    // Clear only the deadline we read: one stored since then by another process survives.
    update_config([&](Json& record) {
      if (record[SNOOZE_UNTIL] != stored) return false;
      record[SNOOZE_UNTIL] = nullptr;
      return true;
    });
  } catch (...) {
  }
  return false;
}

}  // namespace kelvora
