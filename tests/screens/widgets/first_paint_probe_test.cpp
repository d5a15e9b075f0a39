// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The first-paint report: one line with a wall-clock time when switched on, nothing otherwise.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <string>

#include "screens/widgets/first_paint_probe.h"

namespace kelvora {
namespace {

// Shows a window with the probe on, paints it twice, and returns what went to stdout.
std::string output_of_two_paints() {
  testing::internal::CaptureStdout();
  {
    QWidget window;
    window.resize(200, 100);
    probe_first_paint(window);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    window.update();
    QTest::qWait(50);
  }
  return testing::internal::GetCapturedStdout();
}

TEST(FirstPaintProbeTest, PrintsOneLineWithTheTimeOnlyWhenSwitchedOn) {
  qunsetenv(FIRST_PAINT_VARIABLE);
  EXPECT_EQ(output_of_two_paints(), "");
  qputenv(FIRST_PAINT_VARIABLE, "");
  EXPECT_EQ(output_of_two_paints(), "") << "an empty value leaves it off";

  qputenv(FIRST_PAINT_VARIABLE, "1");
  const auto before = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  const std::string out = output_of_two_paints();
  qunsetenv(FIRST_PAINT_VARIABLE);
  const QRegularExpressionMatch line = QRegularExpression(QStringLiteral("^first-paint (\\d+)\\n$"))
                                           .match(QString::fromStdString(out));
  ASSERT_TRUE(line.hasMatch()) << out;
  const long long when = line.captured(1).toLongLong();
  EXPECT_GE(when, before);
  EXPECT_LT(when - before, 60'000'000) << "microseconds since the epoch, taken now";
}

}  // namespace
}  // namespace kelvora
