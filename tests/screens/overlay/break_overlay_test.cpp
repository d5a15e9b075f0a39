// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The break screen built offscreen: its countdown and ring, the three ways out, the snooze
// deadline it leaves, and what it must not do (react to keys, paint a zero-length break).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "screens/break_overlay.h"
#include "screens/buddies/canvas.h"
#include "screens/buddies/registry.h"
#include "screens/eye_tips.h"
#include "screens/overlay/overlay_controls.h"
#include "screens/stretch_tips.h"
#include "screens/theme/theme.h"
#include "settings/config.h"
#include "settings/local_time.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

using test::cover_on;
using test::covers;
using test::done_button;
using test::figure;
using test::flush_deferred_deletes;
using test::link;
using test::ring;
using test::timer;
using test::timer_text;

// Builds the break screen without a person at it and checks its state, drawing and layout. Most
// tests call build() and then drive the countdown through _tick(), so they need no real waiting; a
// few use the event loop to prove that the timer and show() work. Closing is observed in three
// places: dismissed(), the recorded end, and the callback counter. The window itself is destroyed
// later, so tests call flush_deferred_deletes() before they expect it to be null. The layout tests
// show the window, resize it and read the widgets' geometry.
QColor pixel(const QImage& image, int x, int y) {
  return image.pixelColor(x, y);
}

// Two drawings are equal when they hold the same shapes in the same order. The size check comes
// first because the loop indexes both lists by the length of one.
bool same_items(const std::vector<CanvasItem>& a, const std::vector<CanvasItem>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const CanvasItem& x = a[i];
    const CanvasItem& y = b[i];
    if (x.kind != y.kind || x.points != y.points || x.fill != y.fill || x.outline != y.outline ||
        x.width != y.width || x.smooth != y.smooth || x.capstyle != y.capstyle ||
        x.start != y.start || x.extent != y.extent)
      return false;
  }
  return true;
}

// Starts each test without a settings file, so a file found afterwards was written by that test.
// Windows still waiting for deletion are destroyed at the end, so they cannot turn up in a later
// test that counts top-level windows.
class BreakOverlayTest : public testing::Test {
 protected:
  void SetUp() override { test::remove_config(); }
  void TearDown() override { flush_deferred_deletes(); }
};

TEST_F(BreakOverlayTest, FirstFrameShowsTheWholeLengthAsMinutesAndTwoDigitSeconds) {
  const std::pair<int, const char*> cases[] = {{150, "2:30"},  {65, "1:05"}, {9, "0:09"},
                                               {600, "10:00"}, {1, "0:01"},  {3600, "60:00"}};
  for (const auto& [seconds, text] : cases) {
    BreakOverlay overlay("cat", seconds);
    overlay.build();
    EXPECT_EQ(timer_text(overlay), text) << seconds << " s";
    // remaining() already holds the value for the next step: after the first frame of 150 seconds
    // the label reads 2:30 and 149 is stored.
    EXPECT_EQ(overlay.remaining(), seconds - 1) << seconds << " s";
  }
  EXPECT_EQ(format_remaining(0), "0:00");
}

TEST_F(BreakOverlayTest, RingIsTheTrackPlusAClockwiseArcThatShrinksEachStep) {
  BreakOverlay overlay("cat", 120);
  overlay.build();
  auto items = ring(overlay)->items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, ShapeKind::oval);
  EXPECT_EQ(items[0].points, (std::vector<QPointF>{{10, 10}, {110, 110}}));
  EXPECT_EQ(items[0].outline, QColor(theme::SLATE));
  EXPECT_FALSE(items[0].fill.has_value());
  EXPECT_EQ(items[0].width, 8);
  EXPECT_EQ(items[1].kind, ShapeKind::arc);
  EXPECT_EQ(items[1].points, (std::vector<QPointF>{{10, 10}, {110, 110}}));
  EXPECT_EQ(items[1].outline, QColor(theme::SUN));
  EXPECT_EQ(items[1].width, 8);
  EXPECT_EQ(items[1].start, 90);
  // The arc starts at 90 degrees, which is 12 o'clock, and a negative extent runs clockwise. The
  // first frame shows the full circle.
  EXPECT_DOUBLE_EQ(items[1].extent, -360);

  overlay._tick();
  EXPECT_EQ(timer_text(overlay), "1:59");
  items = ring(overlay)->items();
  ASSERT_EQ(items.size(), 2u) << "old ring items must be deleted each step";
  // 119 of 120 seconds left gives 119 / 120 * 360 = 357 degrees.
  EXPECT_DOUBLE_EQ(items[1].extent, -357);

  // 90 of 120 seconds left: the arc runs clockwise from 12 to 9 o'clock, so the quarter between
  // 9 and 12 o'clock shows the track and the rest shows the arc.
  while (overlay.remaining() > 90) overlay._tick();
  // The loop stops with 90 stored while the label still reads 1:31, because the label is one step
  // behind. This step draws the 90.
  overlay._tick();
  EXPECT_EQ(timer_text(overlay), "1:30");
  // The ring has its centre at (60, 60) and a radius of 50, with a stroke 8 wide, so it covers
  // distances from 46 to 54. The points at 25 and 95 on the diagonal lie about 49.5 from the
  // centre, well inside the stroke.
  const QImage drawn = ring(overlay)->render();
  EXPECT_EQ(pixel(drawn, 25, 25), QColor(theme::SLATE)) << "upper left (10:30)";
  EXPECT_EQ(pixel(drawn, 110, 60), QColor(theme::SUN)) << "3 o'clock";
  EXPECT_EQ(pixel(drawn, 60, 110), QColor(theme::SUN)) << "6 o'clock";
  EXPECT_EQ(pixel(drawn, 95, 95), QColor(theme::SUN)) << "lower right (4:30)";
}

// With a length of one second the first step after build() is the last. At zero there is no arc
// item at all, rather than one of zero extent.
TEST_F(BreakOverlayTest, StepThatReachesZeroDrawsOnlyTheTrackAndCloses) {
  int closes = 0;
  BreakOverlay overlay("cat", 1, [&] { ++closes; });
  overlay.build();
  EXPECT_EQ(timer_text(overlay), "0:01");
  EXPECT_DOUBLE_EQ(ring(overlay)->items().at(1).extent, -360);
  EXPECT_FALSE(overlay.dismissed());

  overlay._tick();
  EXPECT_EQ(timer_text(overlay), "0:00");
  ASSERT_EQ(ring(overlay)->items().size(), 1u);
  EXPECT_EQ(ring(overlay)->items()[0].kind, ShapeKind::oval);
  EXPECT_TRUE(overlay.dismissed());
  EXPECT_EQ(overlay.ended(), BreakEnd::counted_down);
  EXPECT_EQ(closes, 1);
  // Dismissing schedules the window for deletion; it is gone only once the deferred deletes have
  // run.
  flush_deferred_deletes();
  EXPECT_EQ(overlay.window(), nullptr);
}

TEST_F(BreakOverlayTest, CountdownRunsOnTheEventLoopAboutOnceASecond) {
  BreakOverlay overlay("cat", 2);
  overlay.build();
  EXPECT_EQ(timer_text(overlay), "0:02");
  // The macro keeps the event loop turning while it waits, so the overlay's own timer makes the
  // step. Three seconds leave slack for a slow machine.
  QTRY_COMPARE_WITH_TIMEOUT(timer_text(overlay), QString("0:01"), 3000);
  QTRY_VERIFY_WITH_TIMEOUT(overlay.dismissed(), 3000);
}

// A sleep of the computer during the break is rest: the step after it shows the time left less
// the sleep, or closes the screen when the sleep outlasted the break. The steps come a second
// apart on the clock, plus the sleep before the fourth.
TEST_F(BreakOverlayTest, ASleepTakesItsLengthOffTheTimeLeft) {
  struct Case {
    std::int64_t asleep_ms;
    const char* shown;  // after the fourth step; null: the screen has closed
  };
  // The fourth step would show 1:56, or 116 seconds, and only whole seconds of sleep come off. 900
  // ms therefore changes nothing, 30 s leaves 86 seconds, 115.4 s leaves one, and 116 s leaves
  // none, which closes the screen.
  const Case cases[] = {
      {0, "1:56"},       {900, "1:56"},      {30'000, "1:26"},
      {115'400, "0:01"}, {116'000, nullptr}, {3'600'000, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asleep_ms);
    // The overlay reads this variable through the clock callback, so time moves only when the test
    // changes it. It is declared before the overlay, which keeps a reference to it through the
    // lambda.
    std::int64_t now_ms = 5'000'000;
    int closes = 0;
    BreakOverlay overlay(
        "cat", 120, [&] { ++closes; }, [&] { return now_ms; });
    overlay.build();
    for (int step = 1; step <= 3; ++step) {
      now_ms += 1000;
      overlay._tick();
    }
    EXPECT_EQ(timer_text(overlay), "1:57");
    // One ordinary second plus the sleep, which the overlay sees as a single large gap between two
    // steps.
    now_ms += 1000 + c.asleep_ms;
    overlay._tick();
    if (c.shown) {
      EXPECT_EQ(timer_text(overlay), c.shown);
      EXPECT_FALSE(overlay.ended().has_value());
      EXPECT_EQ(closes, 0);
    } else {
      // Running out during a sleep is recorded as slept, not as a finished countdown, although
      // both leave no time.
      EXPECT_EQ(overlay.ended(), BreakEnd::slept);
      EXPECT_EQ(overlay.ended_by(), Outcome::slept);
      EXPECT_TRUE(overlay.dismissed());
      EXPECT_EQ(closes, 1);
      // The window is hidden at once but still exists until the deferred deletes run, so it can be
      // asked here.
      EXPECT_TRUE(overlay.window()->isHidden());
    }
    flush_deferred_deletes();
  }
}

TEST_F(BreakOverlayTest, ZeroOrNegativeLengthClosesInsideShowBeforeAnythingIsShown) {
  // Records every window shown or painted while show() runs.
  struct Watch : QObject {
    int shown_or_painted = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Show || event->type() == QEvent::Paint) ++shown_or_painted;
      // Returning false passes the event on, so watching does not change what it observes.
      return false;
    }
  } watch;
  // A filter on the application object sees the events of every widget, including a window the
  // test has no pointer to.
  qApp->installEventFilter(&watch);
  for (int seconds : {0, -5}) {
    int closes = 0;
    BreakOverlay overlay("cat", seconds, [&] { ++closes; });
    overlay.show();  // must return, not wait in its event loop
    EXPECT_TRUE(overlay.dismissed()) << seconds;
    // The callback still runs once, so whoever waits for the end of the break hears of it even if
    // no window appeared.
    EXPECT_EQ(closes, 1) << seconds;
    // Checked without flushing deferred deletes: no window may be left when show() returns.
    EXPECT_EQ(overlay.window(), nullptr) << seconds;
  }
  qApp->removeEventFilter(&watch);
  EXPECT_EQ(watch.shown_or_painted, 0);
}

TEST_F(BreakOverlayTest, SkipClosesOnThePressWithoutARelease) {
  int closes = 0;
  BreakOverlay overlay("cat", 120, [&] { ++closes; });
  overlay.build();
  // A press with no release after it, since this link, a label, acts on the press alone.
  QTest::mousePress(link(overlay, "skip"), Qt::LeftButton);
  EXPECT_TRUE(overlay.dismissed());
  EXPECT_EQ(overlay.ended(), BreakEnd::skipped);
  EXPECT_EQ(closes, 1);
  // The order counts: hidden right after the press, destroyed after the flush.
  EXPECT_TRUE(overlay.window()->isHidden());
  flush_deferred_deletes();
  EXPECT_EQ(overlay.window(), nullptr);
  // Starts as true, so only a read that reports a missing file can satisfy the check.
  bool exists = true;
  test::read_config_bytes(&exists);
  EXPECT_FALSE(exists) << "skip must not touch the settings file";
}

TEST_F(BreakOverlayTest, ButtonActsOnAReleaseOverItOnly) {
  int closes = 0;
  BreakOverlay overlay("cat", 120, [&] { ++closes; });
  overlay.build();
  QPushButton* button = done_button(overlay);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QString::fromUtf8("Done \u2014 back to work"));

  QTest::mousePress(button, Qt::LeftButton);
  EXPECT_FALSE(overlay.dismissed()) << "the button acts on the release, not the press";
  // The point is relative to the button, so (-20, -20) lies outside its upper left corner.
  // Dragging off before letting go cancels the press.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, -20));
  EXPECT_FALSE(overlay.dismissed()) << "released outside the button";
  EXPECT_EQ(closes, 0);

  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(overlay.dismissed());
  EXPECT_EQ(overlay.ended(), BreakEnd::done);
  EXPECT_EQ(closes, 1);
}

TEST_F(BreakOverlayTest, SecondCloseAndLaterStepsDoNothing) {
  int closes = 0;
  BreakOverlay overlay("cat", 120, [&] { ++closes; });
  overlay.build();
  // Fetched while the screen is open. The label stays valid after the dismissal because no
  // deferred deletes run in between.
  QLabel* skip = link(overlay, "skip");
  // The first reason stands: the later dismissal, the press and the step change neither the
  // recorded end nor the callback count.
  overlay._dismiss(BreakEnd::done);
  overlay._dismiss(BreakEnd::counted_down);
  QTest::mousePress(skip, Qt::LeftButton);  // a click that arrives while the screen closes
  overlay._tick();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(overlay.ended(), BreakEnd::done);
  // The label and the stored seconds are still those of the first frame, so the late step returned
  // before touching the countdown.
  EXPECT_EQ(timer_text(overlay), "2:00");
  EXPECT_EQ(overlay.remaining(), 119);
}

TEST_F(BreakOverlayTest, SnoozeWritesADeadlineHalfAnHourAheadThenCloses) {
  int closes = 0;
  BreakOverlay overlay("cat", 120, [&] { ++closes; });
  overlay.build();
  // The exact moment of the click is unknown, so it is bracketed. A click between 14:05:10 and
  // 14:05:11 must store a deadline from 14:35:10 to 14:35:11.
  const LocalDateTime before = add_minutes(local_now(), 30);
  QTest::mousePress(link(overlay, "snooze 30 min"), Qt::LeftButton);
  const LocalDateTime after = add_minutes(local_now(), 30);

  EXPECT_TRUE(overlay.dismissed());
  EXPECT_EQ(overlay.ended(), BreakEnd::snoozed);
  EXPECT_EQ(closes, 1);
  const Json stored = get("snooze_until");
  ASSERT_TRUE(stored.is_string()) << stored.dump();
  // The stored text has to be readable by parse_local(), so this checks its format as well as its
  // value.
  const auto deadline = parse_local(stored.get<std::string>());
  ASSERT_TRUE(deadline.has_value()) << stored.dump();
  EXPECT_LE(before, *deadline);
  EXPECT_LE(*deadline, after);
}

TEST_F(BreakOverlayTest, FailedSnoozeWriteKeepsTheScreenOpenAndCounting) {
  // A directory where the settings file should be: every write fails.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(test::config_path())));
  int closes = 0;
  BreakOverlay overlay("cat", 120, [&] { ++closes; });
  overlay.build();

  // Catches the message about the failed write; exactly one line break means one line, not a
  // repeated or split report.
  testing::internal::CaptureStderr();
  QTest::mousePress(link(overlay, "snooze 30 min"), Qt::LeftButton);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(overlay.dismissed());
  EXPECT_EQ(closes, 0);
  // Had the press scheduled the window for deletion, this would carry it out, so a window that is
  // still there proves that nothing was pending.
  flush_deferred_deletes();
  ASSERT_NE(overlay.window(), nullptr);
  // Waits for the real timer instead of calling _tick(), which shows that the failed snooze did
  // not stop the countdown.
  QTRY_COMPARE_WITH_TIMEOUT(timer_text(overlay), QString("1:59"), 3000);

  // The other ways out still work.
  QTest::mousePress(link(overlay, "skip"), Qt::LeftButton);
  EXPECT_TRUE(overlay.dismissed());
  EXPECT_EQ(overlay.ended(), BreakEnd::skipped);
  EXPECT_EQ(closes, 1);
  // Clears the way for the next test, whose settings file goes to the same path.
  QDir(QString::fromStdString(test::config_path())).removeRecursively();
}

TEST_F(BreakOverlayTest, KeysDoNothing) {
  BreakOverlay overlay("cat", 120);
  overlay.build();
  overlay.window()->show();
  QApplication::setActiveWindow(overlay.window());
  // Without an active window the keys might reach nothing, and the test would pass without proving
  // anything.
  ASSERT_TRUE(QTest::qWaitForWindowActive(overlay.window()));
  QWindow* window = overlay.window()->windowHandle();
  // Space comes a second time after Tab, because Tab could have moved the focus to a button that
  // Space would then press.
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab,
                      Qt::Key_Space, Qt::Key_Q}) {
    QTest::keyClick(window, key);
  }
  QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
  EXPECT_FALSE(overlay.dismissed());
  flush_deferred_deletes();
  ASSERT_NE(overlay.window(), nullptr);
  EXPECT_TRUE(overlay.window()->isVisible());
}

TEST_F(BreakOverlayTest, WindowManagerCloseEndsShowWithoutDismissOrSnooze) {
  int closes = 0;
  BreakOverlay overlay("cat", 120, [&] { ++closes; });
  // Queued first because show() blocks in its event loop. The delay lets the window come up before
  // it is closed.
  QTimer::singleShot(50, [&] { overlay.window()->close(); });
  overlay.show();
  EXPECT_EQ(overlay.window(), nullptr);
  // Closing from outside ends the break without counting as a dismissal: show() returns and the
  // end is recorded, yet the callback does not run.
  EXPECT_FALSE(overlay.dismissed());
  EXPECT_EQ(overlay.ended(), BreakEnd::window_closed);
  EXPECT_EQ(closes, 0);
  bool exists = true;
  test::read_config_bytes(&exists);
  EXPECT_FALSE(exists);
}

TEST_F(BreakOverlayTest, EachWayOutEndsTheScreenWithItsOwnOutcome) {
  // Each case carries its own way to end the screen, so one loop can check the resulting Outcome
  // for all of them. The BreakEnd values are checked in the separate tests above.
  struct Case {
    const char* name;
    std::function<void(BreakOverlay&)> act;
    Outcome ended_by;
  };
  const Case cases[] = {
      {"countdown",
       [](BreakOverlay& o) {
         while (!o.dismissed()) o._tick();
       },
       Outcome::completed},
      {"button", [](BreakOverlay& o) { QTest::mouseClick(done_button(o), Qt::LeftButton); },
       Outcome::done},
      {"skip", [](BreakOverlay& o) { QTest::mousePress(link(o, "skip"), Qt::LeftButton); },
       Outcome::skipped},
      {"snooze",
       [](BreakOverlay& o) { QTest::mousePress(link(o, "snooze 30 min"), Qt::LeftButton); },
       Outcome::snoozed},
      {"window manager", [](BreakOverlay& o) { o.window()->close(); }, Outcome::closed},
  };
  for (const Case& c : cases) {
    // Three seconds keep the countdown case to a few steps; the other cases end before any step.
    BreakOverlay overlay("cat", 3);
    overlay.build();
    c.act(overlay);
    // A later click or step does not change how it ended.
    overlay._tick();
    EXPECT_EQ(overlay.ended_by(), c.ended_by) << c.name;
    flush_deferred_deletes();
    EXPECT_EQ(overlay.window(), nullptr) << c.name;
  }
}

TEST_F(BreakOverlayTest, EachBuddyDrawsItsFigureAndAnUnknownOneDrawsTheCat) {
  // Unknown ids fall back to the cat. "Puppy" with a capital letter is unknown too, so the match
  // depends on case.
  const std::pair<const char*, DrawFn> cases[] = {{"cat", draw_cat},       {"puppy", draw_puppy},
                                                  {"banana", draw_banana}, {"dragon", draw_cat},
                                                  {"", draw_cat},          {"Puppy", draw_cat}};
  for (const auto& [buddy, draw] : cases) {
    BreakOverlay overlay(buddy, 120);
    overlay.build();
    // The reference is drawn by calling the figure function directly on a canvas of the same size
    // and at the same point. Comparing shapes instead of pixels keeps fonts and smoothing out of
    // the result.
    Canvas expected(600, 420);
    draw(expected, 300, 280);
    EXPECT_TRUE(same_items(figure(overlay)->items(), expected.items())) << '"' << buddy << '"';
  }
}

TEST_F(BreakOverlayTest, WindowCoversTheScreenAndPinsEachWidgetCentre) {
  BreakOverlay overlay("cat", 120);
  overlay.build();
  QWidget& root = *overlay.window();
  EXPECT_EQ(root.windowTitle(), "Kelvora");
  EXPECT_EQ(root.geometry(), QRect(QPoint(0, 0), QApplication::primaryScreen()->size()));
  EXPECT_TRUE(root.windowState() & Qt::WindowFullScreen);
  EXPECT_TRUE(root.windowFlags() & Qt::WindowStaysOnTopHint);

  root.show();
  // The resize comes after show(), so that the layout for the new size is applied to a visible
  // window before the positions are read.
  root.resize(1920, 1080);
  QLabel* tip = root.findChild<QLabel*>("tip");
  QWidget* links = root.findChild<QWidget*>("links");
  ASSERT_TRUE(tip && links);
  // Each pair gives the centre as a share of the window's width and height. The ring and the timer
  // text share one centre, which puts the digits inside the ring.
  const std::pair<QWidget*, QPointF> placed[] = {{test::figure_frame(overlay), {0.5, 0.27}},
                                                 {tip, {0.5, 0.58}},
                                                 {ring(overlay), {0.5, 0.72}},
                                                 {timer(overlay), {0.5, 0.72}},
                                                 {done_button(overlay), {0.5, 0.83}},
                                                 {links, {0.5, 0.89}}};
  for (const auto& [widget, at] : placed) {
    // A QRectF centre is exact, while QRect::center() works with whole pixels: for a part 120 wide
    // at x = 900 it gives 959, not 960. One pixel of tolerance covers the rounding of shares such
    // as 1080 * 0.27 = 291.6.
    const QPointF centre = widget->geometry().toRectF().center();
    EXPECT_NEAR(centre.x(), 1920 * at.x(), 1) << widget->metaObject()->className();
    EXPECT_NEAR(centre.y(), 1080 * at.y(), 1) << widget->metaObject()->className();
  }
  EXPECT_EQ(figure(overlay)->size(), QSize(600, 420));
  EXPECT_EQ(figure(overlay)->geometry(), test::figure_frame(overlay)->rect());
  EXPECT_EQ(ring(overlay)->size(), QSize(120, 120));
  // QRect::right() is the last pixel inside, so one is added to reach the edge; the gap between
  // the links is 20 pixels.
  EXPECT_EQ(link(overlay, "skip")->geometry().right() + 1 + 20,
            link(overlay, "snooze 30 min")->geometry().left());
}

TEST_F(BreakOverlayTest, OnOneScreenTheBreakScreenIsTheOnlyWindow) {
  // The expectation depends on a single screen, since other screens may receive covers.
  ASSERT_EQ(QGuiApplication::screens().size(), 1);
  BreakOverlay overlay("cat", 120);
  overlay.build();
  overlay.window()->show();
  // Even asked outright, the one screen holds the break screen and gets no cover.
  covers(overlay).cover(QGuiApplication::primaryScreen());
  // Compares the complete list, so a cover or a window left by an earlier test would fail it as
  // well.
  EXPECT_EQ(QApplication::topLevelWidgets(), QWidgetList{overlay.window()});
}

TEST_F(BreakOverlayTest, RenderedScreenShowsRingButtonAndNavyBackground) {
  BreakOverlay overlay("cat", 120);
  overlay.build();
  overlay.window()->resize(1920, 1080);
  const QImage screen = overlay.window()->grab().toImage();
  // 1080 * 0.72 is cut to 777, the centre of the ring; less the radius of 50 that gives 727, the
  // middle of the stroke at the top.
  const int ring_top = static_cast<int>(1080 * 0.72) - 50;  // 12 o'clock of the ring
  EXPECT_EQ(pixel(screen, 960, ring_top), QColor(theme::SUN));
  EXPECT_EQ(pixel(screen, 5, 5), QColor(theme::NAVY));
  const QRect button = done_button(overlay)->geometry();
  // Three pixels in from the corner lies on the button's surface, away from its text.
  EXPECT_EQ(pixel(screen, button.left() + 3, button.top() + 3), QColor(theme::PINK));

  // Text colours: some fully covered pixel of each text shows its colour exactly.
  const auto shows = [&](const QRect& area, const QColor& colour) {
    // top() and bottom() are both inside the area, hence the inclusive loops. The search ends at
    // the first exact match, since smoothed letter edges blend with the background and match
    // nothing.
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (screen.pixelColor(x, y) == colour) return true;
    return false;
  };
  EXPECT_TRUE(
      shows(overlay.window()->findChild<QWidget*>("links")->geometry(), QColor(theme::MIST)));
  // Without white the links stand back behind the tip and the button, so this guards against their
  // falling back to the colour of the other texts.
  EXPECT_FALSE(
      shows(overlay.window()->findChild<QWidget*>("links")->geometry(), QColor(Qt::white)));
  EXPECT_TRUE(shows(overlay.window()->findChild<QLabel*>("tip")->geometry(), QColor(Qt::white)));
  EXPECT_TRUE(shows(button, QColor(Qt::white)));
}

TEST_F(BreakOverlayTest, EveryTipIsShownWordForWordInLinesOf680PixelsAtMost) {
  std::set<std::string> seen;
  // The tip changes from one overlay to the next, so overlays are built until all tips have
  // appeared, at most 400 times. If fifteen tips are equally likely, the chance of missing a given
  // one in 400 draws is about one in a trillion.
  for (int i = 0; i < 400 && seen.size() < STRETCH_TIPS.size(); ++i) {
    BreakOverlay overlay("banana", 120);
    overlay.build();
    QLabel* tip = overlay.window()->findChild<QLabel*>("tip");
    ASSERT_NE(tip, nullptr);
    // The lines are broken by real line breaks in the text; joining them with spaces must give
    // back the original tip exactly.
    const QStringList lines = tip->text().split('\n');
    const std::string text = lines.join(' ').toStdString();
    ASSERT_NE(std::find(STRETCH_TIPS.begin(), STRETCH_TIPS.end(), text), STRETCH_TIPS.end())
        << text;
    // Measured with the label's own font, since the width in pixels depends on it.
    const QFontMetrics metrics(tip->font());
    for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), 680) << text;
    EXPECT_TRUE(tip->alignment() & Qt::AlignHCenter);
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), STRETCH_TIPS.size()) << "some tip is never chosen";
}

TEST_F(BreakOverlayTest, AnEyeBreakShowsEyeTipsAndIsNamedAsOne) {
  std::set<std::string> seen;
  for (int i = 0; i < 400 && seen.size() < EYE_TIPS.size(); ++i) {
    BreakOverlay overlay("cat", 20);
    // Set before build(), so the window is made with the tips and the accessible name of an eye
    // break.
    overlay.show_as(ScreenKind::eye_break);
    overlay.build();
    const QStringList lines = overlay.window()->findChild<QLabel*>("tip")->text().split('\n');
    const std::string text = lines.join(' ').toStdString();
    ASSERT_NE(std::find(EYE_TIPS.begin(), EYE_TIPS.end(), text), EYE_TIPS.end()) << text;
    EXPECT_EQ(overlay.window()->accessibleName(), "Eye break, 20 seconds");
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), EYE_TIPS.size()) << "some eye tip is never chosen";
  // The long break keeps its stretch tips and its name.
  BreakOverlay long_break("cat", 120);
  long_break.build();
  // 120 seconds are spoken as minutes here, while the eye break's 20 stay seconds.
  EXPECT_EQ(long_break.window()->accessibleName(), "Break, 2 minutes");
}

// Where every part stood at 1920 x 1080 before short screens got a layout of their own; a full
// HD screen must keep it to the pixel. All fifteen tips take two lines there.
TEST_F(BreakOverlayTest, AtFullHdEveryPartStaysExactlyWhereItWas) {
  // These follow from the centres and sizes at 1920 x 1080. The ring is centred at (960, 777.6)
  // and 120 wide, so its corner is at 960 - 60 = 900 and 717.6, rounded to 718. The figure's top
  // is 291.6 - 210 = 81.6, rounded to 82.
  const std::pair<const char*, QRect> parts[] = {{"figure_frame", {660, 82, 600, 420}},
                                                 {"ring", {900, 718, 120, 120}},
                                                 {"timer", {923, 752, 74, 52}},
                                                 {"done", {829, 869, 262, 54}},
                                                 {"links", {879, 949, 162, 25}}};
  std::set<std::string> seen;
  // Goes through all tips, because a tip of another height could shift the parts around it.
  for (int i = 0; i < 400 && seen.size() < STRETCH_TIPS.size(); ++i) {
    BreakOverlay overlay("cat", 120);
    overlay.build();
    overlay.window()->show();
    overlay.window()->resize(1920, 1080);
    for (const auto& [name, rect] : parts)
      EXPECT_EQ(test::part(overlay, name)->geometry(), rect) << name;
    EXPECT_EQ(figure(overlay)->pos(), QPoint(0, 0));
    QLabel* tip = test::part<QLabel>(overlay, "tip");
    // The centre is at 1080 * 0.58 = 626.4; less half of the height of 81 that is 585.9, rounded
    // to 586.
    EXPECT_EQ(tip->geometry().top(), 586);
    EXPECT_EQ(tip->geometry().height(), 81);
    // The width varies with the wording, so the left edge is worked out from it and not fixed like
    // the others.
    EXPECT_EQ(tip->geometry().left(), 960 - tip->width() / 2);
    seen.insert(tip->text().toStdString());
  }
  EXPECT_EQ(seen.size(), STRETCH_TIPS.size());
}

// The parts in the order they stand, top to bottom, as the window shows them.
std::vector<std::pair<std::string, QRect>> column_of(BreakOverlay& overlay) {
  // The order matters to the caller, which compares each part with the one before it. The timer
  // text is left out because it stands inside the ring and would count as an overlap.
  std::vector<std::pair<std::string, QRect>> column;
  for (const char* name : {"figure_frame", "tip", "ring", "done", "links"})
    column.emplace_back(name, test::part(overlay, name)->geometry());
  return column;
}

TEST_F(BreakOverlayTest, OnSmallerScreensNoPartIsCutOffOrOverlapsAnother) {
  // Fixed shares of the height do not carry over to short screens. At 768 the ring would end at
  // 553 + 60 = 613, while the button would start at 637 - 27 = 610, so the two would overlap.
  const QSize sizes[] = {{1366, 768}, {1280, 720}, {1280, 800}, {1440, 900},
                         {1024, 768}, {1600, 900}, {1920, 1200}};
  for (const QSize& size : sizes) {
    for (const char* buddy : {"cat", "puppy", "banana"}) {
      SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " " << buddy);
      // 600 seconds show as 10:00, a wider text than the usual four characters, which makes the
      // check of the timer inside the ring stricter.
      BreakOverlay overlay(buddy, 600);
      overlay.build();
      overlay.window()->show();
      overlay.window()->resize(size);
      const QRect screen(QPoint(0, 0), size);
      const auto column = column_of(overlay);
      for (std::size_t i = 0; i < column.size(); ++i) {
        EXPECT_TRUE(screen.contains(column[i].second)) << column[i].first;
        if (i > 0) {
          // bottom() is the last row inside a part, so parts may touch but not share a row.
          EXPECT_GT(column[i].second.top(), column[i - 1].second.bottom())
              << column[i - 1].first << " runs into " << column[i].first;
        }
      }
      const QRect ring_box = test::part(overlay, "ring")->geometry();
      EXPECT_TRUE(ring_box.contains(test::part(overlay, "timer")->geometry()));
      // The figure itself is whole: the frame hides only rows that hold no shape.
      const QRect shown(-figure(overlay)->pos(), test::figure_frame(overlay)->size());
      for (const CanvasItem& item : figure(overlay)->items())
        for (const QPointF& point : item.points)
          EXPECT_GE(point.y() - item.width / 2, shown.top()) << "a shape is cut off at the top";
    }
  }
}

}  // namespace
}  // namespace kelvora
