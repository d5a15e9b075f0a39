// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lists of texts in the settings file: read as written, and a bad value read as none with
// one warning line.
#include "settings/text_list.h"

#include <gtest/gtest.h>

#include "settings/setting_keys.h"

namespace kelvora {
namespace {

TEST(TextList, ReadsTextsAsWrittenAndABadValueAsNone) {
  using Texts = std::vector<std::string>;
  struct Case {
    const char* stored;  // null pointer: the key is absent
    Texts texts;
    bool warns;
  };
  const Case cases[] = {
      {nullptr, {}, false},
      {"null", {}, false},
      {"[]", {}, false},
      // Kept exactly: inner and outer spaces, line breaks, any script, the order.
      {R"([" Drink water ", "Line one\nline two", "\u00e9t\u00e9 \u65e5\u672c"])",
       {" Drink water ", "Line one\nline two", "\xc3\xa9t\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac"},
       false},
      // Entries that would show nothing are left out, without a warning.
      {R"(["", "  ", "\t\n", "Walk"])", {"Walk"}, false},
      // A bad value counts as none: also the good texts of a list with one bad entry.
      {R"("Walk")", {}, true},
      {"true", {}, true},
      {"{\"0\": \"Walk\"}", {}, true},
      {R"(["Walk", 3])", {}, true},
      {R"(["Walk", ["Run"]])", {}, true},
      {R"(["Walk", null])", {}, true},
  };
  for (const Case& c : cases) {
    Json record = DEFAULTS();
    record["own_tip"] = Json::array({"a neighbour's key never counts"});
    if (c.stored) record[OWN_TIPS] = Json::parse(c.stored);
    std::string warning;
    EXPECT_EQ(read_text_list(record, OWN_TIPS, &warning), c.texts) << (c.stored ? c.stored : "-");
    const std::string expected = c.warns
                                     ? "kelvora: setting own_tips = " + record[OWN_TIPS].dump() +
                                           " is not a list of texts; using none"
                                     : std::string();
    EXPECT_EQ(warning, expected) << (c.stored ? c.stored : "-");
  }
}

}  // namespace
}  // namespace kelvora
