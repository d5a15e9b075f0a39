// The switches read as on unless the file says false; odd values warn once and read as on.
#include "settings/switches.h"

#include <gtest/gtest.h>

namespace kelvora {
namespace {

struct SwitchCase {
  const char* record;
  bool on;
  bool warns;
};

TEST(Switches, ReadWithFallBackToOn) {
  const SwitchCase cases[] = {
      {R"({})", true, false},
      {R"({"warn_before_break": null})", true, false},
      {R"({"warn_before_break": true})", true, false},
      {R"({"warn_before_break": false})", false, false},
      {R"({"warn_before_break": 0})", true, true},
      {R"({"warn_before_break": "false"})", true, true},
      {R"({"warn_before_break": [false]})", true, true},
      {R"({"count_time_away": false})", true, false},
  };
  for (const auto& c : cases) {
    std::string warning;
    EXPECT_EQ(switch_on(Json::parse(c.record), WARN_BEFORE_BREAK, &warning), c.on) << c.record;
    EXPECT_EQ(!warning.empty(), c.warns) << c.record;
    if (c.warns) {
      EXPECT_NE(warning.find("warn_before_break"), std::string::npos) << warning;
    }
  }
}

}  // namespace
}  // namespace kelvora
