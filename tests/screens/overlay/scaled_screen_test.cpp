// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A 1920 x 1080 screen at 150 % (scaled_screen.json: 144 dpi over a base of 96, which Qt scales
// by 1.5): 1280 x 720 logical pixels. The break screen and the first-run picker must fit whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include "screens/break_overlay.h"
#include "screens/onboarding.h"
#include "screens/overlay/overlay_controls.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

// The other tests' numbers rest on this setup: 1920 / 1.5 = 1280 and 1080 / 1.5 = 720. If it
// fails, their size checks say nothing about the layout.
TEST(ScaledScreenTest, TheScreenIs1280x720LogicalPixels) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->geometry(), QRect(0, 0, 1280, 720)) << "scaled_screen.json was not read";
  EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), 1.5);
}

TEST(ScaledScreenTest, BreakScreenPartsAreWholeAndApart) {
  for (const char* buddy : {"cat", "puppy", "banana"}) {
    SCOPED_TRACE(buddy);
    BreakOverlay overlay(buddy, 120);
    overlay.build();
    overlay.window()->show();
    const QRect screen = overlay.window()->rect();
    EXPECT_EQ(screen.size(), QSize(1280, 720));
    const QRect* previous = nullptr;
    // One slot per name in the loop below. The names run from top to bottom, since each part is
    // compared with the one before it, and `previous` points into this array.
    QRect rects[5];
    int i = 0;
    for (const char* name : {"figure_frame", "tip", "ring", "done", "links"}) {
      rects[i] = test::part(overlay, name)->geometry();
      EXPECT_TRUE(screen.contains(rects[i])) << name;
      if (previous) {
        // QRect::bottom() is top + height - 1, so parts that just touch pass: one with top 0 and
        // height 100 has bottom 99, and the next may start at 100.
        EXPECT_GT(rects[i].top(), previous->bottom()) << name;
      }
      previous = &rects[i++];
    }
    // Index 2 is "ring" in the list of names above, so reordering that list changes what is
    // checked here.
    EXPECT_TRUE(rects[2].contains(test::part(overlay, "timer")->geometry()));
  }
}

TEST(ScaledScreenTest, PickerColumnsFitSideBySide) {
  test::remove_config();
  BuddyPicker picker;
  picker.window()->show();
  // Handles the events that showing the window has queued, before any geometry is read.
  QApplication::processEvents();
  QWidget& window = *picker.window();
  const QRect screen = window.rect();
  EXPECT_EQ(screen.size(), QSize(1280, 720));
  // Starting at -1 lets the first column begin at x = 0.
  int previous_right = -1;
  for (const char* id : {"cat", "puppy", "banana"}) {
    SCOPED_TRACE(id);
    QWidget* column = window.findChild<QWidget*>(QStringLiteral("column_%1").arg(id));
    ASSERT_NE(column, nullptr);
    // A widget's own position is relative to its parent, so it is mapped to the window before
    // columns are compared.
    const QRect on_window(column->mapTo(&window, QPoint(0, 0)), column->size());
    EXPECT_TRUE(screen.contains(on_window));
    EXPECT_GT(on_window.left(), previous_right);
    previous_right = on_window.right();
    // The search is recursive, so nested widgets are checked too; hidden ones are left out because
    // they take no room on the screen.
    for (QWidget* part : column->findChildren<QWidget*>()) {
      const QRect r(part->mapTo(&window, QPoint(0, 0)), part->size());
      if (part->isVisible()) {
        EXPECT_TRUE(screen.contains(r)) << part->objectName().toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace kelvora
