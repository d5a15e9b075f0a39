// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A break started with any buddy text shows the break screen: the toolkit never sees the
// program's own arguments, so a settings value such as "-platform" cannot become a Qt option.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace kelvora {
namespace {

TEST(OddBuddy, EveryBuddyTextShowsTheBreakScreen) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("KELVORA_PRINT_FIRST_PAINT_TIME", "1");
  for (const char* buddy : {"-platform", "-platformpluginpath", "-style", "-reverse",
                            "-qwindowgeometry", "-session", "--", "-", "", "dragon"}) {
    SCOPED_TRACE(buddy);
    QProcess overlay;
    overlay.setProcessEnvironment(env);
    // The length after the buddy is what Qt would take for the option's value.
    overlay.start(KELVORA_PROGRAM, {"--overlay", QString::fromUtf8(buddy), "1"});
    ASSERT_TRUE(overlay.waitForFinished(20'000));
    const QByteArray out = overlay.readAllStandardOutput();
    const QByteArray err = overlay.readAllStandardError();
    EXPECT_EQ(overlay.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(overlay.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(out.contains("first-paint")) << "no break screen was drawn: " << err.toStdString();
  }
}

}  // namespace
}  // namespace kelvora
