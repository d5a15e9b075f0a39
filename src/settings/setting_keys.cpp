// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Look-ups into the table of settings keys, and the wording of a bad value's warning.
#include "settings/setting_keys.h"

#include <cstdlib>

#include "log/categories.h"

namespace kelvora {

const SettingKey* find_setting(std::string_view name) {
  for (const SettingKey& key : SETTING_KEYS)
    if (name == key.name) return &key;
  return nullptr;
}

const SettingKey& setting(std::string_view name) {
  const SettingKey* key = find_setting(name);
  if (!key) {
    // A name missing from the table is a mistake in the program itself, never in the file.
    qCCritical(log_settings, "kelvora: no setting %.*s is declared", static_cast<int>(name.size()),
               name.data());
    std::abort();
  }
  return *key;
}

Json setting_default(std::string_view name) {
  return Json::parse(setting(name).default_json);
}

std::string bad_value_warning(const SettingKey& key, const Json& value, std::string_view why) {
  return std::string("kelvora: setting ") + key.name + " = " + value.dump() + " " +
         std::string(why.empty() ? std::string_view(key.problem) : why) + "; " + key.fallback;
}

}  // namespace kelvora
