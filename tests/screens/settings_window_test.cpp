// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window opened on different files, driven by clicks and typing, and what it writes.
#include <gtest/gtest.h>

#include <tuple>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <set>
#include <vector>

#include "screens/settings_window.h"
#include "screens/theme/theme.h"
#include "screens/widgets/step_box.h"
#include "settings/config.h"
#include "settings/switches.h"
#include "settings/work_hours.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

// Each test puts a settings file in place, opens the window on it, drives the widgets by object
// name and reads the file back. The window and the count of saves live in the fixture, so a test
// can open several windows one after another.
class SettingsWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // A test that stopped half way may have left a folder where the settings file belongs. rmdir()
    // removes an empty folder and leaves a file alone, so both kinds of leftover need their own
    // call.
    QDir().rmdir(QString::fromStdString(test::config_path()));
    test::remove_config();
  }
  // FailedWriteIsToldAndTheWindowStaysOpen puts a folder at this path, and a failed ASSERT there
  // would skip its own clean-up.
  void TearDown() override { QDir().rmdir(QString::fromStdString(test::config_path())); }

  // Opens the window on a settings file holding `file` (no file when empty).
  void _open(const std::string& file = {}) {
    // With no argument the file on disk is left as it is, so a second _open() shows what the last
    // save wrote.
    if (!file.empty()) test::write_config_bytes(file);
    // The new window is built before the assignment destroys the old one. The callback adds to the
    // fixture's counter, which opening a window does not reset.
    _window = std::make_unique<SettingsWindow>([this] { ++_saved; });
    _window->root()->show();
  }

  // Both the type and the name must match, so a widget of that name but another class counts as
  // missing. ADD_FAILURE is used because the ASSERT macros work only in functions that return
  // void.
  template <typename T>
  T* _child(const char* name) {
    T* widget = _window->root()->findChild<T*>(QLatin1String(name));
    if (!widget) ADD_FAILURE() << "no widget " << name;
    return widget;
  }
  StepBox& _interval() { return *_child<StepBox>("interval_box"); }
  StepBox& _brk() { return *_child<StepBox>("break_box"); }
  // Sends real mouse events to the middle of the widget, so a disabled button does not react.
  // QAbstractButton takes in push buttons, radio buttons and check boxes alike.
  void _click(const char* name) {
    QTest::mouseClick(_child<QAbstractButton>(name), Qt::LeftButton);
  }
  // The old text is removed by a key press before typing, so an empty `text` leaves the box empty
  // instead of unchanged.
  void _type_into(StepBox& box, const QString& text) {
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, text);
  }
  // Only labels with text and the step boxes themselves count. Empty labels, containers and a
  // box's inner field are passed over, since their state says nothing about whether the row looks
  // editable.
  bool _all_boxes_enabled(bool enabled) {
    for (QWidget* w : _child<QWidget>("custom_frame")->findChildren<QWidget*>()) {
      if ((qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->text().isEmpty()) ||
          qobject_cast<StepBox*>(w)) {
        if (w->isEnabled() != enabled) return false;
      }
    }
    return true;
  }

  std::unique_ptr<SettingsWindow> _window;
  // How often the window has reported a save. Tests that open several windows set it back to 0
  // before each.
  int _saved = 0;
};

TEST_F(SettingsWindowTest, OpensOnWhatTheFileHolds) {
  struct Case {
    const char* file;
    const char* checked_mode;
    const char* interval;
    const char* brk;
    bool editable;
  };
  // Pomodoro shows 25 and 5 whatever the file holds, here 45 and 3. A file without a mode counts
  // as standard, an interval of 200 is shown as it stands, and a break of null falls back to 2.
  const Case cases[] = {
      {R"({"mode": "pomodoro", "interval": 45, "break_duration": 3})", "mode_pomodoro", "25", "5",
       false},
      {R"({"mode": "standard", "interval": 45, "break_duration": 3})", "mode_standard", "45", "3",
       true},
      {R"({"interval": 45, "break_duration": 3})", "mode_standard", "45", "3", true},
      {R"({"mode": "standard", "interval": 200, "break_duration": null})", "mode_standard", "200",
       "2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    _open(c.file);
    EXPECT_TRUE(_child<QRadioButton>(c.checked_mode)->isChecked());
    EXPECT_EQ(_interval().text(), QString::fromLatin1(c.interval));
    EXPECT_EQ(_brk().text(), QString::fromLatin1(c.brk));
    EXPECT_TRUE(_all_boxes_enabled(c.editable));
  }
  EXPECT_EQ(_window->root()->windowTitle(), QString::fromUtf8("Kelvora \u2014 Settings"));
}

TEST_F(SettingsWindowTest, BuddyRadiosStandInOrderWithTheStoredOneSelected) {
  _open(R"({"buddy": "puppy"})");
  const char* names[] = {"buddy_cat", "buddy_puppy", "buddy_banana"};
  const char* texts[] = {"\U0001F431 Cat", "\U0001F436 Puppy", "\U0001F34C Banana"};
  // Starts below zero so that the first radio may stand at the very edge. Each x must then be
  // larger than the last, which puts the three from left to right.
  int last_x = -1;
  for (int i = 0; i < 3; ++i) {
    QRadioButton* radio = _child<QRadioButton>(names[i]);
    EXPECT_EQ(radio->text(), QString::fromUtf8(texts[i]));
    EXPECT_EQ(radio->isChecked(), i == 1);
    // Positions are taken relative to the window, so they compare correctly even if the radios
    // have different parents.
    const int x = radio->mapTo(_window->root(), QPoint(0, 0)).x();
    EXPECT_GT(x, last_x);
    last_x = x;
  }
}

TEST_F(SettingsWindowTest, PomodoroAtOnceSaves25And5) {
  _open(R"({"buddy": "cat", "mode": "pomodoro", "interval": 45, "break_duration": 3})");
  // Nothing is changed before saving: the 25 and 5 on show replace the 45 and 3 in the file.
  _click("save_button");
  const Json saved = load_config();
  EXPECT_EQ(saved["mode"], "pomodoro");
  EXPECT_EQ(saved["interval"], 25);
  EXPECT_EQ(saved["break_duration"], 5);
  EXPECT_EQ(_saved, 1);
  EXPECT_FALSE(_window->root()->isVisible());
}

TEST_F(SettingsWindowTest, PomodoroThenStandardKeeps25And5Editable) {
  _open(R"({"buddy": "cat", "mode": "standard", "interval": 45, "break_duration": 3})");
  _click("mode_pomodoro");
  EXPECT_TRUE(_all_boxes_enabled(false));
  EXPECT_EQ(_interval().text(), QStringLiteral("25"));
  // Going back to standard only unlocks the boxes. The 45 and 3 from the file do not return, so 25
  // is saved together with the 7 typed below.
  _click("mode_standard");
  EXPECT_TRUE(_all_boxes_enabled(true));
  EXPECT_EQ(_interval().text(), QStringLiteral("25"));
  EXPECT_EQ(_brk().text(), QStringLiteral("5"));
  _type_into(_brk(), QStringLiteral("7"));
  _click("save_button");
  const Json saved = load_config();
  EXPECT_EQ(saved["mode"], "standard");
  EXPECT_EQ(saved["interval"], 25);
  EXPECT_EQ(saved["break_duration"], 7);
}

TEST_F(SettingsWindowTest, TypedIntervalTable) {
  struct Case {
    const char* typed;
    std::optional<int> saved;  // nullopt: refused, said next to the box, window stays open
  };
  // A fraction is cut, not rounded: 12.9 is saved as 12. An empty box, letters, zero and a
  // negative number are refused.
  const Case cases[] = {{"200", 200},          {"12.9", 12},        {"", std::nullopt},
                        {"abc", std::nullopt}, {"0", std::nullopt}, {"-3", std::nullopt}};
  const std::string file =
      R"({"buddy": "cat", "mode": "standard", "interval": 45, "break_duration": 3})";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Written anew for each case, because an accepted value such as 200 would otherwise still be
    // in the file when a later case expects it untouched.
    test::write_config_bytes(file);
    // The counter outlives the windows, so without this the second accepted case would find 2.
    _saved = 0;
    _open();
    _type_into(_interval(), QString::fromLatin1(c.typed));
    _click("save_button");
    QLabel* error = _child<QLabel>("interval_error");
    if (c.saved) {
      EXPECT_EQ(load_config()["interval"], *c.saved);
      EXPECT_FALSE(_window->root()->isVisible());
      EXPECT_EQ(_saved, 1);
    } else {
      // Compared byte for byte, so a rewrite that changed only the layout of the file would show
      // as well.
      EXPECT_EQ(test::read_config_bytes(), file);
      EXPECT_TRUE(_window->root()->isVisible());
      EXPECT_TRUE(error->isVisible());
      EXPECT_FALSE(error->text().isEmpty());
      // Only the box at fault gets a message.
      EXPECT_FALSE(_child<QLabel>("break_error")->isVisible());
      EXPECT_EQ(_saved, 0);
    }
  }
}

TEST_F(SettingsWindowTest, BadBreakIsRefusedUntilCorrected) {
  _open(R"({"buddy": "cat", "interval": 45, "break_duration": 3})");
  // Half a minute holds no whole one and is refused, although the interval box takes 12.9 as 12.
  _type_into(_brk(), QStringLiteral("0.5"));
  _click("save_button");
  EXPECT_TRUE(_child<QLabel>("break_error")->isVisible());
  EXPECT_FALSE(_child<QLabel>("interval_error")->isVisible());
  EXPECT_EQ(load_config()["break_duration"], 3);
  // The same window goes on after the refusal: a corrected value is saved and closes it.
  _type_into(_brk(), QStringLiteral("30"));
  _click("save_button");
  EXPECT_EQ(load_config()["break_duration"], 30);
  EXPECT_FALSE(_window->root()->isVisible());
}

TEST_F(SettingsWindowTest, SaveKeepsWhatTheFileHoldsAtThatMoment) {
  _open(R"({"buddy": "cat", "mode": "standard", "interval": 45, "break_duration": 3})");
  // Written by another process (a snooze from the menu) while the window is open.
  test::write_config_bytes(R"({"extra": "caf\u00e9", "buddy": "cat", "mode": "standard",
      "interval": 45, "break_duration": 3, "snooze_until": "2026-12-15T14:35:09.000120"})");
  // The buddy is all that changes in the window. Saving has to put its values into the file as it
  // is now: written from what was read on opening, the file would lose "snooze_until" and "extra".
  _click("buddy_banana");
  _click("save_button");
  const Json saved = load_config();
  EXPECT_EQ(saved["snooze_until"], "2026-12-15T14:35:09.000120");
  EXPECT_EQ(saved["buddy"], "banana");
  // The order of the keys is kept too: "extra" came first in the file and still does.
  EXPECT_EQ(saved.begin().key(), "extra");
  // The raw string above hands the escape to the JSON parser as typed, while here the C++ compiler
  // resolves it. The two are equal only if the letter came through reading and writing intact.
  EXPECT_EQ(saved["extra"], "caf\u00e9");
}

TEST_F(SettingsWindowTest, NoBuddyYetSelectsNoneAndSavesEmptyText) {
  _open();
  for (const char* name : {"buddy_cat", "buddy_puppy", "buddy_banana"}) {
    EXPECT_FALSE(_child<QRadioButton>(name)->isChecked()) << name;
  }
  // A missing buddy does not hold up the save, unlike a bad number in a box.
  _click("save_button");
  const Json saved = load_config();
  EXPECT_EQ(saved["buddy"], "");
  EXPECT_TRUE(is_empty_value(saved["buddy"]));  // so the next start shows the picker again
  EXPECT_EQ(saved["mode"], "standard");
  // There was no file, so the mode, 60 and 2 are the defaults on show, written out by the save.
  EXPECT_EQ(saved["interval"], 60);
  EXPECT_EQ(saved["break_duration"], 2);
}

TEST_F(SettingsWindowTest, FailedWriteIsToldAndTheWindowStaysOpen) {
  // Opened on a proper file first, so that only the write can fail and not the reading.
  _open(R"({"buddy": "cat"})");
  test::remove_config();
  // A folder where the file belongs cannot be replaced by the file, even for root.
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(test::config_path())));
  _click("save_button");
  QLabel* error = _child<QLabel>("save_error");
  EXPECT_TRUE(error->isVisible());
  EXPECT_TRUE(error->text().contains(QStringLiteral("Could not save")));
  EXPECT_TRUE(_window->root()->isVisible());
  EXPECT_EQ(_saved, 0);

  // With the folder out of the way the same window can save, so the failure has not used it up.
  ASSERT_TRUE(QDir().rmdir(QString::fromStdString(test::config_path())));
  _click("save_button");
  EXPECT_FALSE(_window->root()->isVisible());
  EXPECT_EQ(_saved, 1);
  // The file that named the buddy was removed above, so "cat" can only come from the window's own
  // state.
  EXPECT_EQ(load_config()["buddy"], "cat");
}

TEST_F(SettingsWindowTest, WindowManagerCloseWritesNothing) {
  // The settings role itself: it returns only once its own loop has ended.
  bool found = false;
  // Has to be set up before the call below, which does not return while the window is open. The
  // timer fires once that inner loop runs.
  QTimer::singleShot(0, [&] {
    // The window belongs to run_settings_window() and no pointer to it is at hand, so it is found
    // by its title.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && w->windowTitle().startsWith(QStringLiteral("Kelvora"))) {
        found = true;
        w->close();
      }
    }
  });
  int saved = 0;
  run_settings_window([&] { ++saved; });
  EXPECT_TRUE(found);
  // Deferred deletes wait for an event loop, and none runs any more at this point, so they are
  // delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "the window is destroyed";
  EXPECT_EQ(saved, 0);
  // Starts as true, so the check fails if the call does not set it.
  bool exists = true;
  test::read_config_bytes(&exists);
  EXPECT_FALSE(exists);
}

TEST_F(SettingsWindowTest, DrawsNavyWithAPinkButton) {
  _open(R"({"buddy": "cat"})");
  QApplication::processEvents();
  const QImage image = _window->root()->grab().toImage();
  // A spot close to the window's corner, where only the background is drawn.
  EXPECT_EQ(image.pixelColor(2, 2), QColor(theme::NAVY));
  QPushButton* save = _child<QPushButton>("save_button");
  // Just inside the button's corner, clear of the text in its middle.
  const QPoint inside = save->mapTo(_window->root(), QPoint(4, 4));
  // mapTo() counts in logical pixels and the picture in device pixels. At a ratio of 2, the point
  // 10,6 is found at 20,12.
  EXPECT_EQ(image.pixelColor(inside * image.devicePixelRatio()), QColor(theme::PINK));
}

TEST_F(SettingsWindowTest, SwitchesShowWhatTheFileHoldsAndABadValueAsOnWithOneWarning) {
  struct Case {
    const char* file;
    bool count_away;
    bool warn;
    int warnings;
    // These two have defaults of their own, so a case names them only when its file sets something
    // other than the default.
    bool keep = true;
    bool sound = false;
  };
  // A bad value shows the switch as on and is warned about, but null counts as not set and passes
  // silently. So "yes" with null gives one warning, and 0 with an empty list gives two.
  const Case cases[] = {
      {R"({"buddy": "cat"})", true, true, 0},
      {R"({"count_time_away": false, "warn_before_break": true})", false, true, 0},
      {R"({"count_time_away": true, "warn_before_break": false})", true, false, 0},
      {R"({"count_time_away": "yes", "warn_before_break": null})", true, true, 1},
      {R"({"count_time_away": 0, "warn_before_break": []})", true, true, 2},
      {R"({"keep_history": false})", true, true, 0, false},
      {R"({"sound_at_end": true})", true, true, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The warnings come while the file is read, so only the opening is captured.
    testing::internal::CaptureStderr();
    _open(c.file);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(_child<QCheckBox>(COUNT_TIME_AWAY)->isChecked(), c.count_away);
    EXPECT_EQ(_child<QCheckBox>(WARN_BEFORE_BREAK)->isChecked(), c.warn);
    EXPECT_EQ(_child<QCheckBox>(KEEP_HISTORY)->isChecked(), c.keep);
    EXPECT_EQ(_child<QCheckBox>(SOUND_AT_END)->isChecked(), c.sound);
    // Only our own lines: the offscreen platform adds notes of its own.
    const QStringList ours =
        QString::fromStdString(err).split('\n').filter(QRegularExpression("^kelvora: "));
    EXPECT_EQ(ours.size(), c.warnings) << err;
    if (c.warnings > 0) {
      // In both cases with warnings, count_time_away is the first switch with a bad value.
      EXPECT_TRUE(ours[0].startsWith("kelvora: setting count_time_away")) << err;
    }
  }
  EXPECT_EQ(_child<QCheckBox>(COUNT_TIME_AWAY)->text(), "Count time away as a break");
  EXPECT_EQ(_child<QCheckBox>(WARN_BEFORE_BREAK)->text(), "Warn 30 seconds before a break");
  EXPECT_EQ(_child<QCheckBox>(KEEP_HISTORY)->text(), "Keep a history of my breaks");
  EXPECT_EQ(_child<QCheckBox>(HOLD_WHEN_BUSY)->text(),
            "Hold breaks during full-screen apps and Do Not Disturb");
  EXPECT_EQ(_child<QCheckBox>(SOUND_AT_END)->text(), "Play a sound when a break ends");
}

TEST_F(SettingsWindowTest, ASwitchIsWrittenOnlyOnceTheFileHoldsItOrItIsOff) {
  // The file names no switch, so an untouched save must not add any. Otherwise today's defaults
  // would be fixed in the user's file.
  _open(R"({"buddy": "cat", "mode": "standard", "interval": 45, "break_duration": 3})");
  _click("save_button");
  Json saved = load_config();
  EXPECT_FALSE(saved.contains(COUNT_TIME_AWAY)) << saved.dump();
  EXPECT_FALSE(saved.contains(WARN_BEFORE_BREAK)) << saved.dump();
  EXPECT_FALSE(saved.contains(KEEP_HISTORY)) << saved.dump();
  EXPECT_FALSE(saved.contains(SOUND_AT_END)) << saved.dump();

  // Off, then on again before saving: back at the default, still not written.
  _open();
  // Two clicks cancel each other out. The other four switches are clicked once and end up away
  // from their defaults.
  _click(COUNT_TIME_AWAY);
  _click(COUNT_TIME_AWAY);
  _click(WARN_BEFORE_BREAK);
  _click(KEEP_HISTORY);
  _click(HOLD_WHEN_BUSY);
  _click(SOUND_AT_END);
  _click("save_button");
  saved = load_config();
  EXPECT_FALSE(saved.contains(COUNT_TIME_AWAY)) << saved.dump();
  EXPECT_EQ(saved[WARN_BEFORE_BREAK], false);
  EXPECT_EQ(saved[KEEP_HISTORY], false);
  EXPECT_EQ(saved[HOLD_WHEN_BUSY], false);
  EXPECT_EQ(saved[SOUND_AT_END], true);  // off by default: on is the change

  // Once in the file, a switch is written whatever it shows, also when it is back at its default.
  _open();
  // This window was opened on the file just saved, so the two switches must first show their
  // changed state before they are clicked back.
  EXPECT_FALSE(_child<QCheckBox>(WARN_BEFORE_BREAK)->isChecked());
  EXPECT_TRUE(_child<QCheckBox>(SOUND_AT_END)->isChecked());
  _click(WARN_BEFORE_BREAK);
  _click(SOUND_AT_END);
  _click("save_button");
  saved = load_config();
  EXPECT_EQ(saved[WARN_BEFORE_BREAK], true);
  EXPECT_EQ(saved[SOUND_AT_END], false);
  // Never changed in a save, this switch has stayed out of the file through all three.
  EXPECT_FALSE(saved.contains(COUNT_TIME_AWAY));
}

TEST_F(SettingsWindowTest, FixedSizeWithNoMaximiseButton) {
  _open(R"({"buddy": "cat"})");
  QWidget& root = *_window->root();
  // Lets the layout settle, since sizes and positions are read from here on.
  QApplication::processEvents();
  EXPECT_FALSE(root.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(root.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(root.windowFlags() & Qt::WindowMinimizeButtonHint);
  // Equal smallest and largest sizes are what keeps the user from resizing the window.
  EXPECT_EQ(root.minimumSize(), root.maximumSize());
  EXPECT_EQ(root.size(), root.minimumSize());
  // Every switch and work-hours control lies inside the window, beside the buddies, below them or
  // above them.
  const QRect inside = root.rect();
  QWidget* banana = _child<QWidget>("buddy_banana");
  // The bottom right corner of the last buddy, in window coordinates. What lies right of its x
  // stands beside the buddies, and what lies under its y stands below them.
  const QPoint buddies_corner = banana->mapTo(&root, QPoint(banana->width(), banana->height()));
  QWidget* hold = _child<QWidget>(HOLD_WHEN_BUSY);
  const QRect hold_on_window(hold->mapTo(&root, QPoint(0, 0)), hold->size());
  EXPECT_TRUE(inside.contains(hold_on_window));
  EXPECT_GE(hold_on_window.top(), buddies_corner.y());
  // The sound's switch stands in the left column, under the break's length and above the buddies.
  QWidget* sound = _child<QWidget>(SOUND_AT_END);
  const QRect sound_on_window(sound->mapTo(&root, QPoint(0, 0)), sound->size());
  EXPECT_TRUE(inside.contains(sound_on_window));
  EXPECT_LT(sound_on_window.bottom(), banana->mapTo(&root, QPoint(0, 0)).y());
  for (const char* key : {COUNT_TIME_AWAY, WARN_BEFORE_BREAK, KEEP_HISTORY, WORK_HOURS, "day_mon",
                          "day_sun", "work_from", "work_to"}) {
    QWidget* box = _child<QWidget>(key);
    const QRect on_window(box->mapTo(&root, QPoint(0, 0)), box->size());
    EXPECT_TRUE(inside.contains(on_window)) << key;
    EXPECT_GT(on_window.left(), buddies_corner.x()) << key;
  }
}

// The work hours as the window shows them: the day buttons Monday first, each ticked or not.
std::string shown_days(SettingsWindow& window) {
  std::string days;
  // One character for each day, "x" for ticked and "." for not, so Monday to Friday reads
  // "xxxxx..". A day without a button counts as not ticked and shows up as a mismatch instead of a
  // crash.
  for (const char* day : WORK_DAYS) {
    auto* button = window.root()->findChild<QPushButton*>(QStringLiteral("day_%1").arg(day));
    days += button && button->isChecked() ? "x" : ".";
  }
  return days;
}

TEST_F(SettingsWindowTest, WorkHoursShowWhatTheFileHoldsAndAreWrittenOnlyOnceChosen) {
  struct Case {
    const char* file;
    bool on;
    const char* days;
    const char* from;
    const char* to;
    int warnings;
  };
  // Missing and null mean the same: off, with Monday to Friday from 09:00 to 17:30 on show. An
  // object without "on" is on, and "on": false keeps its days and times. An empty object is a bad
  // value: it shows the defaults, off, with one warning. An end before the start, 22:00 to 06:15,
  // is shown as given.
  const Case cases[] = {
      {R"({"buddy": "cat"})", false, "xxxxx..", "09:00", "17:30", 0},
      {R"({"work_hours": null})", false, "xxxxx..", "09:00", "17:30", 0},
      {R"({"work_hours": {"days": ["sat", "sun"], "from": "22:00", "to": "06:15"}})", true,
       ".....xx", "22:00", "06:15", 0},
      {R"({"work_hours": {"days": ["tue"], "from": "08:00", "to": "12:00", "on": false}})", false,
       ".x.....", "08:00", "12:00", 0},
      {R"({"work_hours": {}})", false, "xxxxx..", "09:00", "17:30", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    testing::internal::CaptureStderr();
    _open(c.file);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(_child<QCheckBox>(WORK_HOURS)->isChecked(), c.on);
    EXPECT_EQ(shown_days(*_window), c.days);
    EXPECT_EQ(_child<QTimeEdit>("work_from")->text(), c.from);
    EXPECT_EQ(_child<QTimeEdit>("work_to")->text(), c.to);
    // The day buttons can be used only while work hours are on.
    EXPECT_EQ(_child<QWidget>("day_mon")->isEnabled(), c.on);
    EXPECT_EQ(QString::fromStdString(err).count(QRegularExpression("kelvora: setting work_hours")),
              c.warnings)
        << err;
    // Saved untouched, the file keeps what it held: nothing where nothing was chosen.
    const Json before = load_config();
    _click("save_button");
    // The text "absent" takes the place of a missing key on both sides, so one comparison covers a
    // key that must stay out and a value that must stay the same, the empty object included.
    EXPECT_EQ(load_config().value(WORK_HOURS, Json("absent")),
              before.value(WORK_HOURS, Json("absent")));
  }
}

TEST_F(SettingsWindowTest, ChosenWorkHoursAreStoredAndTurnedOffKeepThem) {
  _open();
  // Turning them on starts from Monday to Friday. Friday is then taken out and Saturday added,
  // which leaves the five days expected below.
  _click(WORK_HOURS);
  _click("day_fri");
  _click("day_sat");
  _child<QTimeEdit>("work_from")->setTime(QTime(8, 15));
  _child<QTimeEdit>("work_to")->setTime(QTime(16, 45));
  _click("save_button");
  // There is no "on" in what is stored: it is written as false only when the hours are turned off.
  EXPECT_EQ(load_config()[WORK_HOURS], Json::parse(R"({"days": ["mon", "tue", "wed", "thu", "sat"],
                                                      "from": "08:15", "to": "16:45"})"));
  _open();
  _click(WORK_HOURS);
  _click("save_button");
  // Turning off adds the mark and keeps the times, so the user finds them again later.
  EXPECT_EQ(load_config()[WORK_HOURS]["on"], false);
  EXPECT_EQ(load_config()[WORK_HOURS]["from"], "08:15");
}

TEST_F(SettingsWindowTest, EyeBreaksShowWhatTheFileHoldsAndAreWrittenOnlyOnceTurnedOn) {
  struct Case {
    const char* file;
    bool on;
    const char* seconds;
    const char* every;
    const char* saved;  // eye_breaks after saving untouched; "absent" when not written
  };
  // Without a stored value both boxes show 20 and the switch is off. The 200 seconds and 3 minutes
  // of the last case are shown and saved back as they are, even with the breaks off.
  const Case cases[] = {
      {R"({"buddy": "cat"})", false, "20", "20", R"("absent")"},
      {R"({"eye_breaks": {"every": 30, "seconds": 15}})", true, "15", "30",
       R"({"every": 30, "seconds": 15})"},
      {R"({"eye_breaks": {"every": 3, "seconds": 200, "on": false}})", false, "200", "3",
       R"({"every": 3, "seconds": 200, "on": false})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    _open(c.file);
    EXPECT_EQ(_child<QCheckBox>(EYE_BREAKS)->isChecked(), c.on);
    EXPECT_EQ(_child<StepBox>("eye_seconds_box")->text(), c.seconds);
    EXPECT_EQ(_child<StepBox>("eye_every_box")->text(), c.every);
    // The box can be edited only while eye breaks are on.
    EXPECT_EQ(_child<StepBox>("eye_seconds_box")->isEnabled(), c.on);
    _click("save_button");
    // `saved` is JSON text. The quoted "absent" parses to the same value that value() gives for a
    // missing key.
    EXPECT_EQ(load_config().value(EYE_BREAKS, Json("absent")), Json::parse(c.saved));
  }
}

TEST_F(SettingsWindowTest, EyeBreaksTurnedOnAreStoredAndABadBoxIsRefused) {
  _open();
  _click(EYE_BREAKS);
  _type_into(*_child<StepBox>("eye_seconds_box"), "0");
  _click("save_button");
  // A zero is refused: the callback is not called and the message under the eye breaks appears.
  EXPECT_EQ(_saved, 0);
  EXPECT_TRUE(_child<QLabel>("eye_breaks_error")->isVisible());
  _type_into(*_child<StepBox>("eye_seconds_box"), "25");
  _type_into(*_child<StepBox>("eye_every_box"), "90");
  _click("save_button");
  EXPECT_EQ(_saved, 1);
  // The 20 in both boxes has given way to what was typed. As with work hours, being on is not
  // written out.
  EXPECT_EQ(load_config()[EYE_BREAKS], Json::parse(R"({"every": 90, "seconds": 25})"));
}

TEST_F(SettingsWindowTest, WorkHoursWithNoDayAreRefusedUntilADayIsChosen) {
  _open();
  _click(WORK_HOURS);
  // Monday to Friday are ticked once work hours are on, so one click each leaves no day at all.
  for (const char* day : {"day_mon", "day_tue", "day_wed", "day_thu", "day_fri"}) _click(day);
  _click("save_button");
  EXPECT_EQ(_saved, 0);
  EXPECT_TRUE(_child<QLabel>("work_hours_error")->isVisible());
  // The refused save has not stored the switch either.
  EXPECT_FALSE(load_config().contains(WORK_HOURS));
  // One day is enough, and the same window accepts it.
  _click("day_wed");
  _click("save_button");
  EXPECT_EQ(_saved, 1);
  EXPECT_EQ(load_config()[WORK_HOURS]["days"], Json::parse(R"(["wed"])"));
}

TEST_F(SettingsWindowTest, DayNamesAreTheUsersOwn) {
  // A QLocale made without arguments copies the current default, which is put back at the end
  // because it holds for the whole process.
  const QLocale before;
  // Set before the window opens, so that its day buttons are made under the German locale.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  _open();
  EXPECT_EQ(_child<QPushButton>("day_mon")->text(),
            QLocale(QLocale::German).dayName(1, QLocale::ShortFormat));
  // Guards the check above: were both sides to fall back to English, they would agree and prove
  // nothing.
  EXPECT_NE(_child<QPushButton>("day_mon")->text(), "Mon");
  QLocale::setDefault(before);
}

// Whether `a` comes before `b` in reading order: the left column top to bottom, then the right
// one, then the rows across the whole window below both.
bool reads_before(QWidget* a, QWidget* b, QWidget* window) {
  // Two known controls mark the borders: the left edge of the first is where the right column
  // begins, and the top of the second is where the rows across the window begin.
  QWidget* right_column = window->findChild<QWidget*>(QLatin1String(COUNT_TIME_AWAY));
  QWidget* below = window->findChild<QWidget*>(QLatin1String(HOLD_WHEN_BUSY));
  const int column_left = right_column->mapTo(window, QPoint(0, 0)).x();
  const int below_top = below->mapTo(window, QPoint(0, 0)).y();
  const auto key = [&](QWidget* w) {
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    // 0 is the left column, 1 the right one and 2 the rows below. The height is tested first,
    // because a row below may begin at either column.
    const int part = at.y() >= below_top ? 2 : at.x() >= column_left ? 1 : 0;
    return std::tuple(part, at.y(), at.x());
  };
  // Tuples compare from the left, so the part decides before the height, and the height before x.
  // The lowest control of the left column thus still comes before the topmost one of the right.
  return key(a) < key(b);
}

// Tab stops at every control in reading order; a group of radio buttons is one stop, as on every
// desktop, and the arrow keys move within it.
TEST_F(SettingsWindowTest, TabReachesEveryControlInReadingOrder) {
  // Cat and standard are the first buttons of their groups. Tab enters a group at its checked
  // button, so the order worked out below, which names the first of each group, holds only with
  // these choices.
  _open(R"({"buddy": "cat", "mode": "standard"})");
  QWidget* root = _window->root();
  // Key presses reach the focused widget only in an active window.
  QApplication::setActiveWindow(root);
  ASSERT_TRUE(QTest::qWaitForWindowActive(root));
  std::vector<QWidget*> controls;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    // A box's own text field is the box.
    if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(root) && w->isEnabled() &&
        !qobject_cast<StepBox*>(w->parentWidget()))
      controls.push_back(w);
  }
  // findChildren() follows the tree of widgets, not their places on the window, so the list has to
  // be sorted.
  std::stable_sort(controls.begin(), controls.end(),
                   [&](QWidget* a, QWidget* b) { return reads_before(a, b, root); });
  std::vector<std::string> expected;
  std::set<QButtonGroup*> groups;
  for (QWidget* w : controls) {
    auto* button = qobject_cast<QAbstractButton*>(w);
    // insert() reports false for a group already seen, so only its first button in reading order
    // stays in the list.
    if (button && button->group() && !groups.insert(button->group()).second) continue;
    expected.push_back(w->objectName().toStdString());
  }
  // The controls known here stand in this order; rows added later fall in between.
  const std::vector<std::string> known = {"mode_standard", "interval_box",  "break_box",
                                          "buddy_cat",     COUNT_TIME_AWAY, WARN_BEFORE_BREAK,
                                          "save_button"};
  std::vector<std::string> known_order;
  std::copy_if(expected.begin(), expected.end(), std::back_inserter(known_order),
               [&](const std::string& name) {
                 return std::find(known.begin(), known.end(), name) != known.end();
               });
  EXPECT_EQ(known_order, known);
  // One round of Tab from the first control.
  controls.front()->setFocus(Qt::TabFocusReason);
  std::vector<std::string> visited;
  // Notes the focus first and presses Tab afterwards. After as many presses as there are stops,
  // the focus must be back at the first control.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    QWidget* focus = QApplication::focusWidget();
    // The focus may sit in the text field inside a step box. The box carries the name that is
    // expected, so it is noted instead.
    if (qobject_cast<StepBox*>(focus->parentWidget())) focus = focus->parentWidget();
    visited.push_back(focus->objectName().toStdString());
    QTest::keyClick(root->windowHandle(), Qt::Key_Tab);
  }
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(QApplication::focusWidget(), controls.front()) << "Tab comes round to the start";

  // Within the buddies, the arrows move and choose; Enter then saves the choice.
  _child<QWidget>("buddy_cat")->setFocus(Qt::TabFocusReason);
  // Two steps to the right: from the cat over the puppy to the banana.
  QTest::keyClick(root->windowHandle(), Qt::Key_Right);
  QTest::keyClick(root->windowHandle(), Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), _child<QWidget>("buddy_banana"));
  EXPECT_TRUE(_child<QRadioButton>("buddy_banana")->isChecked());
  QTest::keyClick(root->windowHandle(), Qt::Key_Return);
  EXPECT_EQ(load_config()["buddy"], "banana");
}

TEST_F(SettingsWindowTest, EnterSavesAndEscapeClosesWithoutSaving) {
  const std::string file = R"({"buddy": "cat", "mode": "standard", "interval": 45})";
  struct Case {
    const char* focused;
    Qt::Key key;
    bool saves;
  };
  // Enter is tried from a box, a radio button and the Save button. Pomodoro is only given the
  // focus, not chosen, so Escape is tried from outside the boxes as well.
  const Case cases[] = {{"interval_box", Qt::Key_Return, true},
                        {"buddy_puppy", Qt::Key_Enter, true},
                        {"save_button", Qt::Key_Return, true},
                        {"interval_box", Qt::Key_Escape, false},
                        {"mode_pomodoro", Qt::Key_Escape, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.focused << " " << c.key);
    test::write_config_bytes(file);
    _saved = 0;
    _open();
    QApplication::setActiveWindow(_window->root());
    ASSERT_TRUE(QTest::qWaitForWindowActive(_window->root()));
    // Differs from the 45 in the file, so a save and a close without saving leave different
    // results.
    _type_into(_interval(), QStringLiteral("50"));
    _child<QWidget>(c.focused)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(_window->root()->windowHandle(), c.key);
    EXPECT_FALSE(_window->root()->isVisible());
    // Exactly one save, also with the focus on the Save button, where the button and the window
    // could both act on Enter.
    EXPECT_EQ(_saved, c.saves ? 1 : 0);
    if (c.saves) {
      EXPECT_EQ(load_config()["interval"], 50);
    } else {
      // Escape drops the 50 that was typed and does not touch the file.
      EXPECT_EQ(test::read_config_bytes(), file);
    }
  }
}

TEST_F(SettingsWindowTest, EnterWithABadBoxKeepsTheWindowOpen) {
  _open(R"({"buddy": "cat", "interval": 45})");
  QApplication::setActiveWindow(_window->root());
  ASSERT_TRUE(QTest::qWaitForWindowActive(_window->root()));
  _type_into(_interval(), QStringLiteral("abc"));
  // Enter goes through the same check as a click on Save: the window stays, the message appears
  // and no save is reported.
  QTest::keyClick(_window->root()->windowHandle(), Qt::Key_Return);
  EXPECT_TRUE(_window->root()->isVisible());
  EXPECT_TRUE(_child<QLabel>("interval_error")->isVisible());
  EXPECT_EQ(_saved, 0);
}

TEST_F(SettingsWindowTest, MinutesBoxesTakeTheirRangeAndDefaultFromTheKeys) {
  struct Case {
    const char* key;
    const char* box;
  };
  const Case cases[] = {{INTERVAL, "interval_box"}, {BREAK_DURATION, "break_box"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The range and the default are read from the settings table, so the test follows when they
    // are changed there.
    const SpinRange range = setting(c.key).spin;
    const int fallback = setting_default(c.key).get<int>();
    // A file holding no number shows the default.
    test::write_config_bytes(std::string("{\"") + c.key + "\": \"soon\"}");
    _open();
    StepBox& box = *_child<StepBox>(c.box);
    EXPECT_EQ(box.text(), QString::number(fallback));
    // The arrows stop at the ends of the range.
    box.set_text(QString::number(range.high));
    // One step past the upper end must leave the number where it is. The lower end is tried in the
    // same way below.
    box.stepBy(1);
    EXPECT_EQ(box.text(), QString::number(range.high));
    box.set_text(QString::number(range.low));
    box.stepBy(-1);
    EXPECT_EQ(box.text(), QString::number(range.low));
    // From the lower end one step up must add exactly the step of the range, which also shows that
    // the arrows still work after being stopped.
    box.stepBy(1);
    EXPECT_EQ(box.text(), QString::number(range.low + range.step));
    // A number outside the range, from the file, is shown and saved as it is.
    const int outside = range.high * 3;
    // This replaces the whole file, so the key under test is the only one in it.
    test::write_config_bytes(std::string("{\"") + c.key + "\": " + std::to_string(outside) + "}");
    _open();
    EXPECT_EQ(_child<StepBox>(c.box)->text(), QString::number(outside));
    _click("save_button");
    // The range binds the arrows only. Saving must not pull a larger number back to the upper end.
    EXPECT_EQ(load_config()[c.key], outside);
  }
}

}  // namespace
}  // namespace kelvora
