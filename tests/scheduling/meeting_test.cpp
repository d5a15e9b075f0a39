// The meeting test compares whole, lower-cased process names.
#include <gtest/gtest.h>

#include "scheduling/meeting.h"
#include "scheduling/process_names.h"

namespace kelvora {
namespace {

TEST(Meeting, WholeNameMatchingAfterLowerCasing) {
  const std::pair<const char*, bool> cases[] = {
      {"slack", true},           {"SLACK", true},    {"sLaCk", true},     {"SLACK.EXE", true},
      {"Microsoft Teams", true}, {"zoom.us", true},  {"zoom", true},      {"zoom.exe", false},
      {"zoom helper", false},    {"zoomus ", false}, {"slackbot", false}, {"teams2", false},
      {"Google Meet", true},     {"google", false},  {"", false},
  };
  for (const auto& [name, want] : cases)
    EXPECT_EQ(any_meeting_process({name}), want) << '"' << name << '"';
  EXPECT_FALSE(any_meeting_process({}));
  EXPECT_TRUE(any_meeting_process({"bash", "code", "Discord"}));
}

TEST(Meeting, RealListingSeesThisProcess) {
  ASSERT_TRUE(HAS_PROCESS_LIST());
  const auto names = running_process_names();
  ASSERT_TRUE(names.has_value());
  EXPECT_EQ(names->count("scheduling_tests"), 1u);
}

}  // namespace
}  // namespace kelvora
