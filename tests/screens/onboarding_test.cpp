// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The first-run picker: what each button stores, what reaches the callback, and closing unpicked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <vector>

#include "screens/buddies/canvas.h"
#include "screens/onboarding.h"
#include "screens/theme/theme.h"
#include "settings/config.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

// Drives the first-run picker with simulated clicks and keys, then compares what it reports with
// what the settings file holds. Most tests open a BuddyPicker through the fixture and inspect it
// directly. The two that call show_onboarding() queue a timer beforehand, because that call blocks
// until the window is gone. The settings path is shared by all tests, so it is cleared before each
// one.
class PickerTest : public testing::Test {
 protected:
  void SetUp() override {
    // One test puts a directory at this path, and it would block later writes if that test stopped
    // early. rmdir removes only an empty directory, so a settings file needs the second call.
    QDir().rmdir(QString::fromStdString(test::config_path()));
    test::remove_config();
  }
  void TearDown() override { QDir().rmdir(QString::fromStdString(test::config_path())); }

  // The new picker is built before the assignment destroys the previous one, so for a moment both
  // exist. Widget pointers from the earlier picker are invalid afterwards.
  BuddyPicker& _open() {
    _picker = std::make_unique<BuddyPicker>();
    _picker->window()->show();
    return *_picker;
  }
  template <typename T>
  T* _child(const QString& name) {
    T* widget = _picker->window()->findChild<T*>(name);
    // Records the failure without leaving the function, so the missing name is reported and the
    // caller gets null.
    if (!widget) ADD_FAILURE() << "no widget " << name.toStdString();
    return widget;
  }
  void _choose(const char* buddy) {
    QTest::mouseClick(_child<QPushButton>(QStringLiteral("choose_%1").arg(QLatin1String(buddy))),
                      Qt::LeftButton);
  }

  std::unique_ptr<BuddyPicker> _picker;
};

TEST_F(PickerTest, EachButtonStoresItsOwnBuddy) {
  for (const char* buddy : {"cat", "puppy", "banana"}) {
    SCOPED_TRACE(buddy);
    // Without this, the buddy stored in the round before would still be in the file when the next
    // picker opens.
    test::remove_config();
    _open();
    _choose(buddy);
    const Json written = load_config();
    EXPECT_EQ(written["buddy"], buddy);
    ASSERT_TRUE(_picker->choice().has_value());
    // The choice is the whole written record, not just the buddy's id.
    EXPECT_EQ(*_picker->choice(), written);
    EXPECT_FALSE(_picker->window()->isVisible());
  }
}

TEST_F(PickerTest, FirstSaveFromNoFileIsTheExact107Bytes) {
  _open();
  _choose("cat");
  // Compares raw bytes, so key order, spacing and the line ending count, which a comparison of
  // parsed JSON would miss.
  EXPECT_EQ(test::read_config_bytes(), test::FIRST_SAVE_WITH_CAT);
}

TEST_F(PickerTest, OtherKeysStayAndTheSubheadingStillSaysEveryHour) {
  // The interval of 30 differs from the hour named in the subheading, which shows that the
  // sentence does not follow the setting.
  test::write_config_bytes(R"({"interval": 30, "buddy": null, "theme": "dark"})");
  _open();
  bool subheading = false;
  for (QLabel* label : _picker->window()->findChildren<QLabel*>()) {
    subheading |= label->text() ==
                  QStringLiteral("They'll show up every hour to make sure you actually stretch.");
  }
  EXPECT_TRUE(subheading);
  _choose("puppy");
  const Json written = load_config();
  EXPECT_EQ(written["interval"], 30);
  EXPECT_EQ(written["theme"], "dark");
  EXPECT_EQ(written["buddy"], "puppy");
  // The first key is still the first one from the file; sorting by name would put "buddy" there.
  EXPECT_EQ(written.begin().key(), "interval");
}

TEST_F(PickerTest, ColumnsStandCatPuppyBanana80PixelsApart) {
  _open();
  _picker->window()->resize(1920, 1080);
  // The layout has to run before positions are read.
  QApplication::processEvents();
  const char* ids[] = {"cat", "puppy", "banana"};
  const char* names[] = {"\U0001F431 Cat", "\U0001F436 Puppy", "\U0001F34C Banana"};
  // -1 means there is no column to the left yet, so the first one has no gap to measure.
  int previous_right = -1;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(ids[i]);
    QWidget* canvas = _child<QWidget>(QStringLiteral("canvas_%1").arg(QLatin1String(ids[i])));
    EXPECT_EQ(canvas->size(), QSize(240, 320));
    const QRect on_window(canvas->mapTo(_picker->window(), QPoint(0, 0)), canvas->size());
    if (previous_right >= 0) {
      EXPECT_EQ(on_window.left() - previous_right, 80);
    }
    // Left plus width is the first pixel beyond the canvas, whereas QRect::right() would be one
    // less and make the gap come out as 81.
    previous_right = on_window.left() + on_window.width();

    QWidget* column = _child<QWidget>(QStringLiteral("column_%1").arg(QLatin1String(ids[i])));
    EXPECT_EQ(column->cursor().shape(), Qt::PointingHandCursor);
    bool named = false;
    for (QLabel* label : column->findChildren<QLabel*>()) {
      named |= label->text() == QString::fromUtf8(names[i]);
    }
    EXPECT_TRUE(named);
    // The figure is drawn: the canvas is not bare Navy.
    const QImage image = canvas->grab().toImage();
    // Samples every fourth pixel both ways. At one image pixel per logical pixel that is 60 x 80 =
    // 4800 samples, of which more than 100 must differ from the background.
    int figure_pixels = 0;
    for (int y = 0; y < image.height(); y += 4) {
      for (int x = 0; x < image.width(); x += 4) {
        figure_pixels += image.pixelColor(x, y) != QColor(theme::NAVY);
      }
    }
    EXPECT_GT(figure_pixels, 100);
  }
  // The row stands centred.
  QWidget* cat = _child<QWidget>(QStringLiteral("canvas_cat"));
  // Each column takes 320 pixels, the canvas of 240 plus 40 on either side. Three make 960, so the
  // row starts at 480 and the cat's canvas at 520.
  EXPECT_EQ(cat->mapTo(_picker->window(), QPoint(0, 0)).x() - 40, (1920 - 3 * 320) / 2);
}

TEST_F(PickerTest, FailedWriteIsToldAndThePickerStaysOpen) {
  _open();
  // A directory in the place of the settings file makes the write fail.
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(test::config_path())));
  _choose("banana");
  EXPECT_FALSE(_picker->choice().has_value());
  EXPECT_TRUE(_picker->window()->isVisible());
  QLabel* error = _child<QLabel>(QStringLiteral("pick_error"));
  EXPECT_TRUE(error->isVisible());
  EXPECT_TRUE(error->text().contains(QStringLiteral("Could not save")));

  // With the obstacle gone, a second click in the same picker has to succeed: a failed attempt
  // must not use the picker up.
  ASSERT_TRUE(QDir().rmdir(QString::fromStdString(test::config_path())));
  _choose("banana");
  ASSERT_TRUE(_picker->choice().has_value());
  EXPECT_EQ(load_config()["buddy"], "banana");
}

// show_onboarding() does not hand its window out, so the tests look for it by title among the
// visible top-level windows. Null means that no picker is on screen.
QWidget* shown_picker() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowTitle() == QStringLiteral("Kelvora")) return w;
  }
  return nullptr;
}

TEST_F(PickerTest, ShowOnboardingHandsTheWrittenRecordOn) {
  test::write_config_bytes(R"({"buddy": null, "snooze_until": "2026-12-15T14:35:09"})");
  bool fullscreen = false;
  QRect geometry;
  // Queued before the call because show_onboarding() runs its own event loop; the timer fires once
  // that loop turns.
  QTimer::singleShot(0, [&] {
    QWidget* window = shown_picker();
    ASSERT_NE(window, nullptr);
    // Copied now, since the window no longer exists when the call returns.
    fullscreen = window->isFullScreen();
    geometry = window->geometry();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("choose_puppy")),
                      Qt::LeftButton);
  });
  std::optional<Json> handed;
  const int status = show_onboarding([&](const Json& record) {
    EXPECT_EQ(shown_picker(), nullptr);  // the picker is gone before the tray starts
    handed = record;
    return 7;
  });
  // The callback's return value comes back unchanged.
  EXPECT_EQ(status, 7);
  ASSERT_TRUE(handed.has_value());
  EXPECT_EQ(*handed, load_config());
  EXPECT_EQ((*handed)["buddy"], "puppy");
  // A key the picker has no part in survives the save.
  EXPECT_EQ((*handed)["snooze_until"], "2026-12-15T14:35:09");
  EXPECT_TRUE(fullscreen);
  EXPECT_EQ(geometry, QGuiApplication::primaryScreen()->geometry());
}

TEST_F(PickerTest, ClosingWithoutAChoiceWritesAndCallsNothing) {
  bool closed = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* window = shown_picker()) closed = window->close();
  });
  bool called = false;
  const int status = show_onboarding([&](const Json&) {
    called = true;
    return 7;
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(called);
  // Starts as true so that the check passes only if the read reports the file as absent.
  bool exists = true;
  test::read_config_bytes(&exists);
  EXPECT_FALSE(exists);
}

TEST_F(PickerTest, ArrowsChooseABuddyAndEnterPicksIt) {
  struct Case {
    std::vector<Qt::Key> keys;
    const char* picked;  // nullptr: nothing picked, the picker stays open
  };
  // The first arrow, whichever it is, lands on the cat. Four steps down end on the banana, so the
  // selection stops at the end instead of wrapping to the cat. Three right and one left go back
  // from banana to puppy. Enter with nothing selected picks nothing.
  const Case cases[] = {
      {{Qt::Key_Right, Qt::Key_Return}, "cat"},
      {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Enter}, "puppy"},
      {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "banana"},
      {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return}, "puppy"},
      {{Qt::Key_Left, Qt::Key_Up, Qt::Key_Return}, "cat"},
      {{Qt::Key_Return}, nullptr},
      {{Qt::Key_Right, Qt::Key_Escape}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keys.size() << " keys, " << (c.picked ? c.picked : "-"));
    test::remove_config();
    _open();
    QApplication::setActiveWindow(_picker->window());
    // Keys reach the focused widget only in an active window, so the test stops if activation
    // fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(_picker->window()));
    EXPECT_EQ(QApplication::focusWidget(), _picker->window()) << "no button is focused at first";
    // Sent to the native window and not to a widget, so that Qt's own focus handling decides where
    // each key goes, as with real typing.
    for (Qt::Key key : c.keys) QTest::keyClick(_picker->window()->windowHandle(), key);
    if (c.picked) {
      ASSERT_TRUE(_picker->choice().has_value());
      EXPECT_EQ(load_config()["buddy"], c.picked);
    } else {
      EXPECT_FALSE(_picker->choice().has_value());
      EXPECT_TRUE(_picker->window()->isVisible());
    }
  }
}

}  // namespace
}  // namespace kelvora
