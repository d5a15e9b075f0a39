// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The first-run picker on a desktop whose primary screen does not start at 0,0
// (overlay/three_screens.json: the primary at 1024,0, another screen to its left).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "screens/onboarding.h"
#include "settings/config.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

TEST(PickerScreensTest, PickerFillsThePrimaryScreenWhereverItLies) {
  test::remove_config();
  QScreen* primary = QGuiApplication::primaryScreen();
  ASSERT_NE(primary, nullptr);
  ASSERT_NE(primary->geometry().topLeft(), QPoint(0, 0)) << "three_screens.json was not read";

  BuddyPicker picker;
  EXPECT_EQ(picker.window()->geometry(), primary->geometry()) << "placed before it is shown";

  // Shown the way the tray process shows it: full screen, in its own loop.
  QRect shown;
  QScreen* on = nullptr;
  bool full = false;
  QTimer::singleShot(0, [&] {
    shown = picker.window()->geometry();
    on = picker.window()->screen();
    full = picker.window()->isFullScreen();
    QTest::mouseClick(picker.window()->findChild<QPushButton*>(QStringLiteral("choose_cat")),
                      Qt::LeftButton);
  });
  picker.run();
  EXPECT_EQ(shown, primary->geometry());
  EXPECT_EQ(on, primary);
  EXPECT_TRUE(full);
  EXPECT_EQ(load_config()["buddy"], "cat");
}

}  // namespace
}  // namespace kelvora
