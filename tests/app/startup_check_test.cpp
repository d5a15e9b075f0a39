// The macOS start-up check: which versions are refused, and the dialog's command line.
#include <gtest/gtest.h>

#include "app/startup_check.h"

namespace kelvora {
namespace {

// The limit falls between 6.1.3 and 6.2.0, and the parts compare as numbers: 6.10 is minor version
// ten, so it passes although 6.1.3 is refused. An unknown version (null) is let through, as are
// old ones on the other systems.
TEST(StartupCheck, OnlyOldToolkitsOnDarwinAreRefused) {
  EXPECT_TRUE(toolkit_too_old("Darwin", "5.15.2"));
  EXPECT_TRUE(toolkit_too_old("Darwin", "6.1.3"));
  EXPECT_FALSE(toolkit_too_old("Darwin", "6.2.0"));
  EXPECT_FALSE(toolkit_too_old("Darwin", "6.10"));
  EXPECT_FALSE(toolkit_too_old("Darwin", "7"));
  EXPECT_FALSE(toolkit_too_old("Darwin", nullptr));
  EXPECT_FALSE(toolkit_too_old("Linux", "5.15.2"));
  EXPECT_FALSE(toolkit_too_old("Windows", "1.0"));
}

TEST(StartupCheck, DialogIsOneDisplayDialogWithOneOkButton) {
  const auto cmd = startup_dialog_command();
  ASSERT_EQ(cmd.size(), 3u);
  EXPECT_EQ(cmd[0], "osascript");
  EXPECT_EQ(cmd[1], "-e");
  const std::string& script = cmd[2];
  // Searching backwards from position 0 can only match there, so this is a prefix test.
  EXPECT_EQ(script.rfind("display dialog \"", 0), 0u);
  EXPECT_NE(script.find("\n\n"), std::string::npos) << "two paragraphs";
  const std::string tail = " buttons {\"OK\"} default button \"OK\" with title \"Kelvora\"";
  EXPECT_EQ(script.substr(script.size() - tail.size()), tail);
}

}  // namespace
}  // namespace kelvora
