// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window fits whole on the screen it is run on, title bar and a panel included, in
// every language: CMake runs this on the small and scaled screens of the size table there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include "screens/settings_window.h"
#include "settings/config.h"
#include "support/temp_home.h"
#include "support/test_language.h"

namespace kelvora {
namespace {

// What a window manager takes around the window: a title bar and frame, and a panel.
constexpr int TITLE_AND_FRAME = 40;
constexpr int PANEL = 32;

TEST(SettingsWindowSize, FitsWholeOnTheScreenInEveryLanguage) {
  // The longest values it can show: a Pomodoro with an error line under each box is not taller
  // than the window with every row, so the plain window with work hours on stands for all.
  // Both pages, the Tips page with long tips of the user's own.
  test::write_config_bytes(
      R"({"buddy": "banana", "work_hours": {"days": ["mon"], "from": "09:00", "to": "17:30"},
          "eye_breaks": {"on": true, "every": 20, "seconds": 20},
          "own_tips": ["Get up, walk to the window and look at the farthest thing you can see, then roll your shoulders and drink a glass of water", "Walk", "Breathe", "Stretch", "Sing", "Dance", "Rest", "Smile", "Nap"],
          "own_eye_tips": ["Look out of the window at the farthest roof, tree or cloud you can find and let your eyes rest on it for a while", "Blink"],
          "strict_breaks": true})");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const QString& language : test::every_language()) {
    ASSERT_TRUE(test::use_language(language)) << language.toStdString();
    SettingsWindow window;
    window.root()->show();
    for (const char* page : {"settings", "tips"}) {
      QApplication::processEvents();
      // What the layout needs, not what the screen lets the window have.
      const QSize size = window.root()->layout()->minimumSize().expandedTo(window.root()->size());
      SCOPED_TRACE(testing::Message()
                   << (language.isEmpty() ? "en" : language.toStdString()) << " " << page
                   << ": screen " << screen.width() << "x" << screen.height() << ", window "
                   << size.width() << "x" << size.height());
      EXPECT_LE(size.width() + 2 * 8, screen.width());
      EXPECT_LE(size.height() + TITLE_AND_FRAME + PANEL, screen.height());
      window.root()->findChild<QPushButton*>("page_button")->click();
    }
  }
  test::use_language(QString());
}

}  // namespace
}  // namespace kelvora
