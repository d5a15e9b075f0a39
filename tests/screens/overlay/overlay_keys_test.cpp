// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The break screen from the keyboard: Tab reaches the three ways out and Space presses the one
// that has the focus, but only once the screen has been up two seconds; Escape and Return never
// act; and a focus mark shows only after a Tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

#include "screens/break_overlay.h"
#include "screens/overlay/overlay_controls.h"
#include "screens/theme/theme.h"
#include "settings/config.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

using test::flush_deferred_deletes;
using test::part;

// How long the screen ignores keys.
constexpr int KEYS_AFTER_MS = 2000;

struct KeyCase {
  const char* what;
  std::vector<QKeySequence> keys;
  const char* focused;  // object name of the control that ends up focused; "" for the window
  bool closes;
  bool snoozes;
};

void type(BreakOverlay& overlay, const std::vector<QKeySequence>& keys) {
  QWindow* window = overlay.window()->windowHandle();
  for (const QKeySequence& key : keys)
    QTest::keyClick(window, key[0].key(), key[0].keyboardModifiers());
}

QString focused_name(BreakOverlay& overlay) {
  QWidget* focus = QApplication::focusWidget();
  if (focus == overlay.window()) return {};
  return focus ? focus->objectName() : QStringLiteral("<nothing>");
}

class OverlayKeysTest : public testing::Test {
 protected:
  void SetUp() override { test::remove_config(); }
  void TearDown() override { flush_deferred_deletes(); }

  // Builds and shows one screen per case, all at once so that they share one wait.
  std::vector<std::unique_ptr<BreakOverlay>> _open(std::size_t count) {
    std::vector<std::unique_ptr<BreakOverlay>> overlays;
    for (std::size_t i = 0; i < count; ++i) {
      overlays.push_back(std::make_unique<BreakOverlay>("cat", 120));
      overlays.back()->build();
      overlays.back()->window()->show();
    }
    return overlays;
  }
  static void _activate(BreakOverlay& overlay) {
    QApplication::setActiveWindow(overlay.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(overlay.window()));
  }
  static void _check(BreakOverlay& overlay, const KeyCase& c) {
    SCOPED_TRACE(c.what);
    test::remove_config();
    _activate(overlay);
    EXPECT_EQ(focused_name(overlay), QString()) << "the window itself has the focus at first";
    type(overlay, c.keys);
    EXPECT_EQ(overlay.dismissed(), c.closes);
    if (!c.closes) {
      EXPECT_EQ(focused_name(overlay), QLatin1String(c.focused));
    }
    bool exists = false;
    test::read_config_bytes(&exists);
    EXPECT_EQ(exists, c.snoozes);
    if (c.snoozes) {
      EXPECT_TRUE(load_config()["snooze_until"].is_string());
    }
  }
};

const QKeySequence TAB(Qt::Key_Tab);
const QKeySequence BACKTAB(Qt::SHIFT | Qt::Key_Backtab);
const QKeySequence SPACE(Qt::Key_Space);

TEST_F(OverlayKeysTest, AfterTwoSecondsTabReachesEachWayOutAndSpacePressesIt) {
  const std::vector<KeyCase> cases = {
      {"Tab, Space: done", {TAB, SPACE}, "", true, false},
      {"Tab Tab, Space: skip", {TAB, TAB, SPACE}, "", true, false},
      {"Tab x3, Space: snooze", {TAB, TAB, TAB, SPACE}, "", true, true},
      {"Tab x4 comes round to done", {TAB, TAB, TAB, TAB}, "done", false, false},
      {"Shift+Tab goes backwards to snooze", {BACKTAB}, "snooze", false, false},
      {"Shift+Tab x2, Space: skip", {BACKTAB, BACKTAB, SPACE}, "", true, false},
      {"Escape", {QKeySequence(Qt::Key_Escape)}, "", false, false},
      {"Return", {QKeySequence(Qt::Key_Return)}, "", false, false},
      {"Tab, Return on done", {TAB, QKeySequence(Qt::Key_Return)}, "done", false, false},
      {"Tab, Enter on done", {TAB, QKeySequence(Qt::Key_Enter)}, "done", false, false},
      {"Tab Tab, Escape on skip", {TAB, TAB, QKeySequence(Qt::Key_Escape)}, "skip", false, false},
      {"Space with no control focused", {SPACE}, "", false, false},
  };
  auto overlays = _open(cases.size());
  QTest::qWait(KEYS_AFTER_MS + 100);
  for (std::size_t i = 0; i < cases.size(); ++i) _check(*overlays[i], cases[i]);
}

TEST_F(OverlayKeysTest, HalfASecondInTheSameKeysDoNothing) {
  const std::vector<KeyCase> cases = {
      {"Tab, Space", {TAB, SPACE}, "", false, false},
      {"Tab x3, Space", {TAB, TAB, TAB, SPACE}, "", false, false},
      {"Shift+Tab, Space", {BACKTAB, SPACE}, "", false, false},
  };
  auto overlays = _open(cases.size());
  QTest::qWait(500);
  for (std::size_t i = 0; i < cases.size(); ++i) _check(*overlays[i], cases[i]);
  // A key swallowed early leaves nothing behind: the first Tab after two seconds lands on the
  // button, and its Space closes the screen.
  QTest::qWait(KEYS_AFTER_MS);
  _check(*overlays[0], {"the same screen later: Tab, Space", {TAB, SPACE}, "", true, false});
}

TEST_F(OverlayKeysTest, FocusMarkShowsOnlyAfterATab) {
  auto overlays = _open(1);
  BreakOverlay& overlay = *overlays[0];
  QTest::qWait(KEYS_AFTER_MS + 100);
  _activate(overlay);
  QWidget* done = part(overlay, "done");
  QWidget* skip = part(overlay, "skip");
  const QImage done_plain = done->grab().toImage();
  const QImage skip_plain = skip->grab().toImage();
  EXPECT_NE(done_plain.pixelColor(1, 1), QColor(theme::SUN));

  type(overlay, {TAB});
  const QImage done_marked = done->grab().toImage();
  EXPECT_NE(done_marked, done_plain);
  EXPECT_EQ(done_marked.pixelColor(1, 1), QColor(theme::SUN));
  EXPECT_EQ(done_marked.pixelColor(done->width() - 2, done->height() - 2), QColor(theme::SUN));

  type(overlay, {TAB});
  EXPECT_EQ(done->grab().toImage(), done_plain) << "the mark leaves with the focus";
  EXPECT_EQ(skip->grab().toImage().pixelColor(1, 1), QColor(theme::SUN));
  type(overlay, {BACKTAB});
  EXPECT_EQ(skip->grab().toImage(), skip_plain);
}

TEST_F(OverlayKeysTest, AClickGivesNoFocusAndSoNoMark) {
  auto overlays = _open(1);
  BreakOverlay& overlay = *overlays[0];
  _activate(overlay);
  QWidget* done = part(overlay, "done");
  QTest::mousePress(done, Qt::LeftButton);
  EXPECT_EQ(focused_name(overlay), QString());
  QTest::mouseRelease(done, Qt::LeftButton, {}, QPoint(-20, -20));
  EXPECT_FALSE(overlay.dismissed());
}

}  // namespace
}  // namespace kelvora
