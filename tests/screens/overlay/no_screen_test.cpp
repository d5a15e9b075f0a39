// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The break screen with no screen at all (every monitor unplugged, or a display that lists none):
// nothing is shown, the countdown still runs to its end and `show` returns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <string>

#include "screens/break_overlay.h"
#include "screens/overlay/overlay_controls.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

TEST(NoScreenTest, CountdownRunsToItsEndWithoutAWindowAndShowReturns) {
  ASSERT_EQ(QGuiApplication::primaryScreen(), nullptr) << "no_screens.json was not read";
  // Records every window shown while show() runs.
  struct Watch : QObject {
    int shown = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      shown += event->type() == QEvent::Show;
      return false;
    }
  } watch;
  qApp->installEventFilter(&watch);
  int closes = 0;
  BreakOverlay overlay("cat", 1, [&] { ++closes; });
  testing::internal::CaptureStderr();
  overlay.show();
  const std::string err = testing::internal::GetCapturedStderr();
  qApp->removeEventFilter(&watch);
  EXPECT_TRUE(overlay.dismissed());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(overlay.window(), nullptr);
  EXPECT_EQ(watch.shown, 0);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(err.rfind("kelvora: ", 0), 0u) << err;
}

TEST(NoScreenTest, TheWaysOutStillWorkOnTheUnshownScreen) {
  int closes = 0;
  BreakOverlay overlay("cat", 120, [&] { ++closes; });
  overlay.build();
  EXPECT_EQ(test::timer_text(overlay), "2:00");
  QTest::mousePress(test::link(overlay, "skip"), Qt::LeftButton);
  EXPECT_TRUE(overlay.dismissed());
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace kelvora
