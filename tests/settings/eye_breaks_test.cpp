// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored eye breaks: what each form of the key means, and the one line a bad one gives.
#include "settings/eye_breaks.h"

#include <gtest/gtest.h>

namespace kelvora {
namespace {

TEST(EyeBreaks, StoredFormsTable) {
  struct Case {
    const char* stored;  // the value of eye_breaks; null pointer: the key is absent
    std::optional<EyeBreaks> read;
    const char* why;  // the warning's reason; empty: no warning
  };
  const Case cases[] = {
      {nullptr, std::nullopt, ""},
      {"null", std::nullopt, ""},
      {R"({"every": 20, "seconds": 20})", EyeBreaks{20, 20, true}, ""},
      {R"({"every": 1, "seconds": 1})", EyeBreaks{1, 1, true}, ""},
      // Beyond the window's boxes, as the file may hold.
      {R"({"every": 90, "seconds": 300, "on": false})", EyeBreaks{90, 300, false}, ""},
      {R"({"every": 20.0, "seconds": 20})", EyeBreaks{20, 20, true}, ""},
      {R"("20-20-20")", std::nullopt, "is not an object"},
      {R"({"every": 0, "seconds": 20})", std::nullopt,
       "has an every or seconds that is not a whole number of at least 1"},
      {R"({"every": 20, "seconds": 2.5})", std::nullopt,
       "has an every or seconds that is not a whole number of at least 1"},
      {R"({"every": "20", "seconds": 20})", std::nullopt,
       "has an every or seconds that is not a whole number of at least 1"},
      {R"({"seconds": 20})", std::nullopt,
       "has an every or seconds that is not a whole number of at least 1"},
      {R"({"every": 20, "seconds": 20, "on": "yes"})", std::nullopt,
       "has an on that is not true or false"},
  };
  for (const Case& c : cases) {
    Json record = Json::object();
    if (c.stored) record[EYE_BREAKS] = Json::parse(c.stored);
    std::string warning;
    EXPECT_EQ(read_eye_breaks(record, &warning), c.read) << (c.stored ? c.stored : "absent");
    const std::string expected =
        *c.why ? "kelvora: setting eye_breaks = " + record[EYE_BREAKS].dump() + " " + c.why +
                     "; no eye breaks"
               : "";
    EXPECT_EQ(warning, expected);
    // Only a good value that is on asks for eye breaks.
    const bool asks = c.read && c.read->on;
    EXPECT_EQ(eye_breaks_on(record).has_value(), asks) << (c.stored ? c.stored : "absent");
  }
}

TEST(EyeBreaks, WrittenFormReadsBackAndKeepsTheValuesWhileOff) {
  EXPECT_EQ(eye_breaks_json({20, 20, true}).dump(), R"({"every":20,"seconds":20})");
  for (const EyeBreaks& eye : {EyeBreaks{20, 20, true}, EyeBreaks{7, 45, false}}) {
    const Json record = {{EYE_BREAKS, eye_breaks_json(eye)}};
    EXPECT_EQ(read_eye_breaks(record), eye);
  }
}

}  // namespace
}  // namespace kelvora
