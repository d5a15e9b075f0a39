// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Each minutes key of the settings table as the timer reads it: its default and warning come from
// the table, and its spin box range never bounds what is read.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "scheduling/break_settings.h"
#include "settings/setting_keys.h"

namespace kelvora {
namespace {

using MinutesReader = std::function<std::int64_t(const Json&, std::string*)>;

// How the timer reads each minutes key; a minutes key missing here fails the test below.
const std::map<std::string, MinutesReader>& readers() {
  static const std::map<std::string, MinutesReader> map = {
      {INTERVAL, [](const Json& v, std::string* w) { return interval_seconds(v, w); }},
      {BREAK_DURATION, [](const Json& v, std::string* w) { return break_seconds(v, w); }},
  };
  return map;
}

TEST(SettingMinutes, BadValuesGiveTheDeclaredDefaultAndWarning) {
  const char* bad_values[] = {"null", "0", "0.5", "-3", "\"45\"", "true", "[30]"};
  int keys = 0;
  for (const SettingKey& key : SETTING_KEYS) {
    if (key.kind != SettingKind::minutes) continue;
    ++keys;
    const auto reader = readers().find(key.name);
    ASSERT_NE(reader, readers().end()) << "no reader for " << key.name;
    const int fallback = setting_default(key.name).get<int>();
    for (const char* bad : bad_values) {
      std::string warning;
      EXPECT_EQ(reader->second(Json::parse(bad), &warning), fallback * 60) << key.name << bad;
      EXPECT_EQ(warning, std::string("kelvora: setting ") + key.name + " = " + bad +
                             " is not a number of at least 1; using " + std::to_string(fallback) +
                             " minutes");
    }
  }
  EXPECT_EQ(keys, static_cast<int>(readers().size()));
}

TEST(SettingMinutes, ReadingNeverClampsToTheSpinBox) {
  for (const SettingKey& key : SETTING_KEYS) {
    if (key.kind != SettingKind::minutes) continue;
    const MinutesReader& read = readers().at(key.name);
    // Just outside the box's range on either side, and far outside it.
    for (const int minutes : {1, key.spin.low - 1, key.spin.high + 1, key.spin.high * 10}) {
      if (minutes < 1) continue;
      std::string warning;
      EXPECT_EQ(read(Json(minutes), &warning), minutes * 60) << key.name << " = " << minutes;
      EXPECT_EQ(warning, "") << key.name;
    }
  }
}

}  // namespace
}  // namespace kelvora
