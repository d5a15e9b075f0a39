// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window fits whole on the screen it is run on, title bar and a panel included:
// CMake runs this on the small and scaled screens of the size table there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include "screens/settings_window.h"
#include "settings/config.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

// What a window manager takes around the window: a title bar and frame, and a panel.
constexpr int TITLE_AND_FRAME = 40;
constexpr int PANEL = 32;

TEST(SettingsWindowSize, FitsWholeOnTheScreen) {
  // The longest values it can show: a Pomodoro with an error line under each box is not taller
  // than the window with every row, so the plain window with work hours on stands for all.
  // Both pages, the Tips page with long tips of the user's own.
  test::write_config_bytes(
      R"({"buddy": "banana", "work_hours": {"days": ["mon"], "from": "09:00", "to": "17:30"},
          "own_tips": ["Get up, walk to the window and look at the farthest thing you can see, then roll your shoulders and drink a glass of water", "Walk", "Breathe", "Stretch", "Sing", "Dance", "Rest", "Smile", "Nap"],
          "strict_breaks": true})");
  SettingsWindow window;
  window.root()->show();
  for (const char* page : {"settings", "tips"}) {
    QApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = window.root()->size();
    SCOPED_TRACE(testing::Message()
                 << page << ": screen " << screen.width() << "x" << screen.height() << ", window "
                 << size.width() << "x" << size.height());
    EXPECT_LE(size.width() + 2 * 8, screen.width());
    EXPECT_LE(size.height() + TITLE_AND_FRAME + PANEL, screen.height());
    window.root()->findChild<QPushButton*>("page_button")->click();
  }
}

}  // namespace
}  // namespace kelvora
