// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The switches read as on unless the file says false; odd values warn once and read as on.
#include "settings/switches.h"

#include <gtest/gtest.h>

namespace kelvora {
namespace {

struct SwitchCase {
  const char* value;  // the stored JSON value; null pointer: the key is absent
  bool on;
  bool warns;
};

TEST(Switches, ReadWithFallBackToOn) {
  const SwitchCase cases[] = {
      {nullptr, true, false},  {"null", true, false}, {"true", true, false},
      {"false", false, false}, {"0", true, true},     {R"("false")", true, true},
      {"[false]", true, true},
  };
  for (const char* key : {COUNT_TIME_AWAY, WARN_BEFORE_BREAK, HOLD_WHEN_BUSY}) {
    for (const auto& c : cases) {
      Json record = Json::object();
      record["other_switch"] = false;  // another key's value never counts
      if (c.value) record[key] = Json::parse(c.value);
      std::string warning;
      EXPECT_EQ(switch_on(record, key, &warning), c.on) << key << " = " << record.dump();
      EXPECT_EQ(!warning.empty(), c.warns) << key << " = " << record.dump();
      if (c.warns) {
        EXPECT_NE(warning.find(key), std::string::npos) << warning;
      }
    }
  }
}

}  // namespace
}  // namespace kelvora
