// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/switches.h"

namespace kelvora {

// Only a stored JSON boolean is used: 1 or "true" is not converted but ends in the warning and the
// default.
bool switch_on(const Json& record, const char* key, std::string* warning) {
  const SettingKey& declared = setting(key);
  // Read before the record, so `key` needs a boolean default even when a value is stored.
  const bool fallback = setting_default(key).get<bool>();
  const auto found = record.find(key);
  if (found == record.end() || found->is_null()) return fallback;
  if (found->is_boolean()) return found->get<bool>();
  if (warning) *warning = bad_value_warning(declared, *found);
  return fallback;
}

}  // namespace kelvora
