// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The meeting test compares whole, lower-cased process names.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>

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

// In a Turkish locale the C library lower-cases 'I' to a dotless i, so "DISCORD" would never
// match; the toolkit sets the user's locale at start, so the test must not depend on it.
TEST(Meeting, MatchingIgnoresTheUsersLocale) {
  QTemporaryDir locales;
  ASSERT_TRUE(locales.isValid());
  const std::string dir = locales.path().toStdString();
  const std::string make =
      "localedef -i tr_TR -f ISO-8859-9 '" + dir + "/tr_TR.ISO-8859-9' >/dev/null 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0) << "localedef could not build the Turkish locale";
  setenv("LOCPATH", dir.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_ALL, "tr_TR.ISO-8859-9"), nullptr);
  const bool discord = any_meeting_process({"DISCORD"});
  const bool teams = any_meeting_process({"MICROSOFT TEAMS"});
  std::setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
  EXPECT_TRUE(discord);
  EXPECT_TRUE(teams);
}

TEST(Meeting, RealListingSeesThisProcess) {
  ASSERT_TRUE(HAS_PROCESS_LIST());
  const auto names = running_process_names();
  ASSERT_TRUE(names.has_value());
  EXPECT_EQ(names->count("scheduling_tests"), 1u);
}

}  // namespace
}  // namespace kelvora
