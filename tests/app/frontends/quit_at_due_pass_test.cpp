// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Quit" while the pass in which a break falls due is asleep: that break still starts, and the
// program ends cleanly whenever the pass wakes, also under the sanitizers.
#include <gtest/gtest.h>

#include <QProcess>

#include "settings/config.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

// The child shares this test's home folder, and so its settings file.
TEST(QuitAtTheDuePass, TheBreakStartsAndTheProgramEndsCleanly) {
  test::remove_config();
  set_config("interval", 1);
  for (int round = 0; round < 2; ++round) {
    for (const int wake_after_ms : {0, 2, 10, 50, 200, 1000}) {
      SCOPED_TRACE("round " + std::to_string(round) + ", the pass wakes " +
                   std::to_string(wake_after_ms) + " ms after Quit");
      QProcess child;
      child.start(QStringLiteral(KELVORA_QUIT_CHILD), {QString::number(wake_after_ms)});
      ASSERT_TRUE(child.waitForFinished(60'000));
      const std::string err = child.readAllStandardError().toStdString();
      EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << err;
      EXPECT_EQ(child.exitCode(), 0) << err;
      EXPECT_EQ(child.readAllStandardOutput(), "break\n") << err;
    }
  }
}

}  // namespace
}  // namespace kelvora
