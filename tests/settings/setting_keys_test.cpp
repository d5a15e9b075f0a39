// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of settings keys against what reading does with each key, and against the README.
#include "settings/setting_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "settings/switches.h"
#include "settings/work_hours.h"

namespace kelvora {
namespace {

TEST(SettingKeys, NewFileHoldsTheDeclaredDefaultsInTableOrder) {
  // The record a new file starts with is exactly the table's first keys, in order and with their
  // defaults; the keys written only once changed are not in it.
  const Json defaults = DEFAULTS();
  // Filled from the table while the values are checked, then compared with the order found in the
  // record.
  std::vector<std::string> expected_order;
  for (const SettingKey& key : SETTING_KEYS) {
    if (!key.in_new_file) {
      EXPECT_FALSE(defaults.contains(key.name)) << key.name;
      continue;
    }
    expected_order.push_back(key.name);
    EXPECT_EQ(defaults.value(key.name, Json("absent")), setting_default(key.name)) << key.name;
  }
  // The loop above looks keys up by name, so it would notice neither a changed order nor an extra
  // key.
  std::vector<std::string> order;
  for (const auto& [name, value] : defaults.items()) order.push_back(name);
  EXPECT_EQ(order, expected_order);
  // Both sides of the checks above come from the code, so the text is also written out here: a
  // changed default has to be changed in this test too.
  EXPECT_EQ(dump_config(defaults),
            "{\n  \"buddy\": null,\n  \"mode\": \"standard\",\n  \"interval\": 60,\n"
            "  \"break_duration\": 2,\n  \"snooze_until\": null\n}");
}

TEST(SettingKeys, EverySwitchReadsItsDefaultAndWarnsInOneLine) {
  struct Case {
    const char* stored;  // null pointer: the key is absent
    bool warns;
  };
  // A stored null counts as absent and gives no warning, but 0 and an empty array do warn: they
  // are not taken for false. The warning is expected to quote the stored text exactly, so the
  // object is written without spaces, as dump() prints it.
  const Case cases[] = {{nullptr, false}, {"null", false}, {"\"no\"", true},
                        {"0", true},      {"[]", true},    {"{\"on\":false}", true}};
  int switches = 0;
  for (const SettingKey& key : SETTING_KEYS) {
    if (key.kind != SettingKind::on_off) continue;
    ++switches;
    // Taken from the table, so switches that start on and switches that start off go through the
    // same cases.
    const bool fallback = setting_default(key.name).get<bool>();
    for (const Case& c : cases) {
      Json record = DEFAULTS();
      if (c.stored) record[key.name] = Json::parse(c.stored);
      std::string warning;
      EXPECT_EQ(switch_on(record, key.name, &warning), fallback) << key.name << " " << c.stored;
      const std::string expected = c.warns ? std::string("kelvora: setting ") + key.name + " = " +
                                                 c.stored + " is not true or false; using " +
                                                 (fallback ? "true" : "false")
                                           : std::string();
      EXPECT_EQ(warning, expected) << key.name;
    }
    // The value the user chose, either way, is read as it is.
    for (const bool chosen : {true, false}) {
      // The record holds this one key, so the answer cannot depend on the other settings being
      // there.
      const Json record = {{key.name, chosen}};
      std::string warning;
      EXPECT_EQ(switch_on(record, key.name, &warning), chosen) << key.name;
      EXPECT_EQ(warning, "") << key.name;
    }
  }
  EXPECT_GE(switches, 4);  // the loop ran over the window's switches at least
}

TEST(SettingKeys, BadWorkHoursWarnWithTheDeclaredFallBack) {
  // The end of the warning is the table's own fall-back text, which ties what the user is told to
  // what the table declares.
  const SettingKey& key = setting(WORK_HOURS);
  EXPECT_EQ(setting_default(WORK_HOURS), Json());
  struct Case {
    const char* stored;
    const char* why;
  };
  // Each case has a single fault, so its reason is certain: "9:00" differs from the accepted form
  // only by the missing zero.
  const Case cases[] = {
      {"\"9-5\"", "is not an object"},
      {R"({"days": [], "from": "09:00", "to": "17:00"})", "has no list of days"},
      {R"({"days": ["mon"], "from": "9:00", "to": "17:00"})", "has a from or to that is not HH:MM"},
  };
  for (const Case& c : cases) {
    const Json record = {{WORK_HOURS, Json::parse(c.stored)}};
    std::string warning;
    EXPECT_FALSE(read_work_hours(record, &warning)) << c.stored;
    EXPECT_EQ(warning, std::string("kelvora: setting work_hours = ") + record[WORK_HOURS].dump() +
                           " " + c.why + "; " + key.fallback);
  }
}

TEST(SettingKeys, RangesBelongOnlyToMinutesAndHoldTheirDefault) {
  for (const SettingKey& key : SETTING_KEYS) {
    // This holds in both directions: minutes without a range fail, and so does a range on any
    // other kind.
    EXPECT_EQ(key.spin.exists(), key.kind == SettingKind::minutes) << key.name;
    if (!key.spin.exists()) continue;
    const int fallback = setting_default(key.name).get<int>();
    EXPECT_LE(key.spin.low, fallback) << key.name;
    EXPECT_GE(key.spin.high, fallback) << key.name;
    EXPECT_GE(key.spin.low, 1) << key.name;
    // The arrows must be able to reach the default in whole steps from the low end. With a low of
    // 10 and a step of 5, a default of 60 passes, as 50 divides by 5, while 62 would not.
    EXPECT_EQ((fallback - key.spin.low) % key.spin.step, 0) << key.name;
  }
}

TEST(SettingKeys, NamesAreUniqueAndHandAddedKeysAreUnknown) {
  // Comparing addresses shows a repeated name: a lookup gives one row per name, so the other row
  // with that name would fail.
  for (const SettingKey& key : SETTING_KEYS) EXPECT_EQ(find_setting(key.name), &key);
  for (const char* hand_added : {"my_note", "Interval", "interval ", ""})
    EXPECT_EQ(find_setting(hand_added), nullptr) << hand_added;
}

// The rows of the README's table of keys: each key and the default written beside it.
std::vector<std::pair<std::string, std::string>> readme_keys(const std::string& readme) {
  // Without the heading the list is empty, which a caller comparing it with the table sees as a
  // mismatch.
  const std::size_t section = readme.find("\n## Where your settings live\n");
  if (section == std::string::npos) return {};
  // The search starts one past the section's own newline, or it would find the same heading again.
  // If no heading follows, substr runs to the end of the file.
  const std::size_t end = readme.find("\n## ", section + 1);
  const std::string text = readme.substr(section, end - section);
  // The first cell must be a key in backticks, which leaves out the header and the divider. The
  // default is only what stands in backticks, so a cell of `null` (the cat) gives null. The
  // pattern is static, so it is compiled once.
  static const std::regex row(R"(^\| `([a-z_]+)` \|[^|\n]*\| `([^`]*)`)");
  std::vector<std::pair<std::string, std::string>> keys;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_search(line, match, row)) keys.emplace_back(match[1], match[2]);
  }
  return keys;
}

TEST(SettingKeys, ReadmeListsEveryKeyWithItsDefault) {
  std::ifstream file(KELVORA_README);
  ASSERT_TRUE(file) << KELVORA_README;
  std::stringstream readme;
  readme << file.rdbuf();
  std::vector<std::pair<std::string, std::string>> expected;
  for (const SettingKey& key : SETTING_KEYS)
    expected.emplace_back(key.name, setting_default(key.name).dump());
  // The lists are compared in order, so the README has to follow the table's order as well.
  // Defaults are in JSON form, so a text one is written there with its quotes.
  EXPECT_EQ(readme_keys(readme.str()), expected);
}

TEST(SettingKeys, ReadmeRowsAreFoundOnlyInTheirSection) {
  // The reader must notice a missing row, a wrong default and rows outside the section.
  const std::string section =
      "## Where your settings live\n\n| Key | Holds | Default |\n|---|---|---|\n"
      "| `interval` | minutes | `60` |\n| `buddy` | who | `null` (the cat) |\n";
  // The `mode` row is well formed but comes after the next heading, so it must not be counted.
  EXPECT_EQ(
      readme_keys("# K\n" + section + "\n## Next\n| `mode` | x | `1` |\n"),
      (std::vector<std::pair<std::string, std::string>>{{"interval", "60"}, {"buddy", "null"}}));
  EXPECT_TRUE(readme_keys("# K\n| `interval` | minutes | `60` |\n").empty());
}

}  // namespace
}  // namespace kelvora
