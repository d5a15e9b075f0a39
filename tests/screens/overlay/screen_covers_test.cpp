// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The break screen on a desktop of three offscreen screens (three_screens.json): the primary at
// 1024,0, one to its left and one mirroring part of it. Only the left one gets a cover, and no
// cover outlives the break screen, whichever way it closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "screens/break_overlay.h"
#include "screens/overlay/overlay_controls.h"
#include "screens/screen_covers.h"
#include "screens/theme/theme.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

using test::cover_on;
using test::done_button;
using test::figure;
using test::flush_deferred_deletes;
using test::link;
using test::ring;
using test::timer;
using test::timer_text;

// Returns null when no screen has that name, which the fixture turns into a clear failure before a
// test body runs.
QScreen* screen_named(const char* name) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == name) return screen;
  return nullptr;
}

// Looks at the top-level widgets of the whole application, not at those of one overlay, so a
// window left over from an earlier break is counted too.
std::vector<QWidget*> visible_windows() {
  std::vector<QWidget*> shown;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) shown.push_back(window);
  return shown;
}

// The visible windows other than the break screen.
std::vector<QWidget*> shown_covers(const BreakOverlay& overlay) {
  std::vector<QWidget*> covers;
  for (QWidget* window : visible_windows())
    if (window != overlay.window()) covers.push_back(window);
  return covers;
}

// Qt owns the screens. The fixture looks them up by name for each test and only borrows the
// pointers.
class ScreenCoversTest : public testing::Test {
 protected:
  void SetUp() override {
    test::remove_config();
    _primary = screen_named("A-PRIMARY");
    _left = screen_named("B-LEFT");
    _mirror = screen_named("C-MIRROR");
    // A fatal failure in SetUp keeps the test body from running, so the tests use the three
    // pointers without checking them again.
    ASSERT_TRUE(_primary && _left && _mirror) << "three_screens.json was not read";
    ASSERT_EQ(QGuiApplication::primaryScreen(), _primary);
  }
  // The overlay is a local of the test body and already gone here. Windows it handed to
  // deleteLater() are destroyed now, or the next test would count them among its own.
  void TearDown() override { flush_deferred_deletes(); }

  QScreen* _primary = nullptr;
  QScreen* _left = nullptr;
  QScreen* _mirror = nullptr;
};

TEST_F(ScreenCoversTest, BreakScreenOnThePrimaryAndAPlainNavyCoverOnTheScreenBesideIt) {
  BreakOverlay overlay("cat", 120);
  // build() makes and places the window but shows nothing. The cover appears only with show(), so
  // the two steps are checked apart.
  overlay.build();
  EXPECT_EQ(overlay.window()->geometry(), _primary->geometry())
      << "the primary's corner is not 0,0";
  EXPECT_TRUE(shown_covers(overlay).empty()) << "building alone shows nothing";

  overlay.window()->show();
  EXPECT_EQ(overlay.window()->screen(), _primary);
  const std::vector<QWidget*> covers = shown_covers(overlay);
  ASSERT_EQ(covers.size(), 1u);
  QWidget* cover = covers[0];
  EXPECT_EQ(cover, cover_on(_left));
  EXPECT_EQ(cover_on(_primary), nullptr);
  EXPECT_EQ(cover_on(_mirror), nullptr) << "a mirror would cover the break screen";

  EXPECT_EQ(cover->screen(), _left);
  EXPECT_EQ(cover->geometry(), _left->geometry());
  EXPECT_TRUE(cover->windowState() & Qt::WindowFullScreen);
  EXPECT_TRUE(cover->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(cover->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(cover->findChildren<QWidget*>().isEmpty()) << "a cover has no controls";

  // grab() paints the widget into a picture of its own, so the colours do not depend on what lies
  // over the window.
  const QImage image = cover->grab().toImage();
  // An empty picture would have no wrong pixel and pass the loop below, so the size is settled
  // first.
  ASSERT_EQ(image.size(), _left->size());
  // Wrong pixels are counted and reported once, instead of one failure for each pixel.
  int other = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != QColor(theme::NAVY)) ++other;
  EXPECT_EQ(other, 0) << "pixels of the cover that are not Navy";
}

TEST_F(ScreenCoversTest, EveryWayOutOfTheBreakLeavesNoCoverBehind) {
  // `take` gets the owning pointer by reference, so that one of the ways can destroy the overlay
  // itself. `hides_at_once` is false where the window goes only when its deferred delete is
  // delivered.
  struct WayOut {
    const char* name;
    std::function<void(std::unique_ptr<BreakOverlay>&)> take;
    bool hides_at_once;
  };
  // The countdown is run by calling _tick() until the overlay is dismissed, so the 120 seconds
  // pass without waiting.
  const WayOut ways[] = {
      {"Done button", [](auto& o) { QTest::mouseClick(done_button(*o), Qt::LeftButton); }, true},
      {"skip", [](auto& o) { QTest::mousePress(link(*o, "skip"), Qt::LeftButton); }, true},
      {"snooze 30 min",
       [](auto& o) { QTest::mousePress(link(*o, "snooze 30 min"), Qt::LeftButton); }, true},
      {"end of the countdown",
       [](auto& o) {
         while (!o->dismissed()) o->_tick();
       },
       true},
      {"window manager's close", [](auto& o) { o->window()->close(); }, true},
      {"window destroyed", [](auto& o) { o->window()->deleteLater(); }, false},
      {"overlay destroyed", [](auto& o) { o.reset(); }, true},
  };
  // Each round needs an empty desktop to start from, which the last check of the round before has
  // made sure of.
  for (const WayOut& way : ways) {
    auto overlay = std::make_unique<BreakOverlay>("cat", 120);
    overlay->build();
    overlay->window()->show();
    // Two windows: the break screen and the cover on the left screen.
    ASSERT_EQ(visible_windows().size(), 2u) << way.name;
    // A QPointer turns null when its widget is destroyed, so the cover can be asked about later
    // without touching freed memory.
    const QPointer<QWidget> cover = cover_on(_left);

    way.take(overlay);
    if (way.hides_at_once) {
      EXPECT_TRUE(visible_windows().empty()) << way.name;
    }
    flush_deferred_deletes();
    EXPECT_TRUE(cover.isNull()) << way.name;
    // Hidden windows are in this list as well, so both the break screen and its cover must be
    // destroyed, not just out of sight.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << way.name;
  }
}

// The desktop itself stays the same. The test calls cover() and uncover() directly, as if a screen
// had come or gone.
TEST_F(ScreenCoversTest, ScreensPluggedInOrRemovedDuringTheBreakAreFollowed) {
  BreakOverlay overlay("cat", 120);
  overlay.build();
  overlay.window()->show();
  ScreenCovers& covers = test::covers(overlay);
  const QPointer<QWidget> first = cover_on(_left);
  ASSERT_FALSE(first.isNull());

  // No deferred deletes are flushed before the check: the cover must be gone when uncover()
  // returns.
  covers.uncover(_left);
  EXPECT_TRUE(first.isNull()) << "the window of a removed screen is destroyed at once";
  EXPECT_TRUE(shown_covers(overlay).empty());

  covers.cover(_left);
  covers.cover(_left);
  const std::vector<QWidget*> shown = shown_covers(overlay);
  ASSERT_EQ(shown.size(), 1u) << "one cover per screen, however often it is announced";
  EXPECT_EQ(shown[0], cover_on(_left));
  EXPECT_EQ(shown[0]->geometry(), _left->geometry());

  // Screens that hold the break screen, in full or in part, are never covered.
  for (QScreen* screen : {_primary, _mirror, static_cast<QScreen*>(nullptr)}) covers.cover(screen);
  // The primary has no cover to take away. The count of one below shows that neither this call nor
  // the loop above touched the left screen's cover.
  covers.uncover(_primary);
  EXPECT_EQ(shown_covers(overlay).size(), 1u);
  EXPECT_TRUE(overlay.window()->isVisible());
}

TEST_F(ScreenCoversTest, ANewPrimaryTakesTheBreakScreenAndTheRestAreCovered) {
  BreakOverlay overlay("cat", 120);
  overlay.build();
  overlay.window()->show();
  ScreenCovers& covers = test::covers(overlay);

  // The application's primary screen stays A-PRIMARY, so the move has to follow from the screen
  // passed in.
  covers.follow_primary(_left);
  EXPECT_EQ(overlay.window()->geometry(), _left->geometry());
  EXPECT_EQ(overlay.window()->screen(), _left);
  EXPECT_TRUE(overlay.window()->windowState() & Qt::WindowFullScreen);
  // The left screen had a cover until now. Left in place, it would lie over the break screen that
  // moved there.
  EXPECT_EQ(cover_on(_left), nullptr);
  // The mirror of the old primary lies clear of the new one, so it is covered too.
  for (QScreen* screen : {_primary, _mirror}) {
    QWidget* cover = cover_on(screen);
    ASSERT_NE(cover, nullptr) << screen->name().toStdString();
    EXPECT_EQ(cover->geometry(), screen->geometry()) << screen->name().toStdString();
  }
  EXPECT_EQ(shown_covers(overlay).size(), 2u);

  // Going back must drop the covers of the primary and the mirror and make one for the left screen
  // again, so the count falls from two to one.
  covers.follow_primary(_primary);
  EXPECT_EQ(overlay.window()->geometry(), _primary->geometry());
  const std::vector<QWidget*> shown = shown_covers(overlay);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], cover_on(_left));
}

TEST_F(ScreenCoversTest, CoversGoWhenTheBreakScreenHidesAndComeBackWithIt) {
  BreakOverlay overlay("cat", 120);
  overlay.build();
  overlay.window()->show();
  const QPointer<QWidget> cover = cover_on(_left);
  overlay.window()->hide();
  // Hiding destroys the cover rather than hiding it, again without waiting for deferred deletes.
  EXPECT_TRUE(cover.isNull());
  // Covers are made only while the break screen is shown.
  test::covers(overlay).cover(_left);
  EXPECT_TRUE(visible_windows().empty());

  // The same break window is shown a second time. Its first cover no longer exists, so a new one
  // has to be made.
  overlay.window()->show();
  const std::vector<QWidget*> shown = shown_covers(overlay);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->geometry(), _left->geometry());
}

}  // namespace
}  // namespace kelvora
