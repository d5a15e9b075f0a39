// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A strict break: no "skip" or "snooze 30 min" at all, and "Done — back to work" only once half
// the break has passed; the keys and the accessibility tree know only what is shown. And a tip
// of the user's own, shown as written.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <functional>

#include "screens/break_overlay.h"
#include "screens/overlay/overlay_controls.h"
#include "settings/config.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

using test::flush_deferred_deletes;
using test::part;

// The names of the visible objects in the accessibility tree under `iface`.
void visible_names(QAccessibleInterface* iface, QStringList& names) {
  if (!iface || iface->state().invisible) return;
  const QString name = iface->text(QAccessible::Name);
  if (!name.isEmpty()) names << name;
  for (int i = 0; i < iface->childCount(); ++i) visible_names(iface->child(i), names);
}

QStringList accessible_names(BreakOverlay& overlay) {
  QStringList names;
  visible_names(QAccessible::queryAccessibleInterface(overlay.window()), names);
  return names;
}

BreakChoices strict_choice(bool strict = true) {
  return {{"Stand up and stretch.", false}, strict};
}

class StrictOverlayTest : public testing::Test {
 protected:
  void SetUp() override { test::remove_config(); }
  void TearDown() override { flush_deferred_deletes(); }
};

TEST_F(StrictOverlayTest, OnlyDoneAndOnlyFromHalfWay) {
  struct Case {
    std::int64_t seconds;
    const char* last_without;  // the last time shown without the button
    const char* first_with;    // the first time shown with it
  };
  const Case cases[] = {{120, "1:01", "1:00"}, {3, "0:02", "0:01"}, {61, "0:31", "0:30"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    BreakOverlay overlay("cat", c.seconds);
    overlay.choose(strict_choice());
    overlay.build();
    overlay.window()->show();
    for (const char* name : {"skip", "snooze", "links"})
      EXPECT_EQ(part(overlay, name), nullptr) << name;
    while (test::timer_text(overlay) != c.last_without && !overlay.ended()) {
      EXPECT_EQ(part(overlay, "done"), nullptr) << test::timer_text(overlay).toStdString();
      overlay._tick();
    }
    EXPECT_EQ(part(overlay, "done"), nullptr);
    EXPECT_FALSE(accessible_names(overlay).contains("Done — back to work"));
    const QRect ring_before = test::ring(overlay)->geometry();
    overlay._tick();
    EXPECT_EQ(test::timer_text(overlay), c.first_with);
    ASSERT_NE(test::done_button(overlay), nullptr);
    EXPECT_TRUE(test::done_button(overlay)->isVisible());
    const QStringList names = accessible_names(overlay);
    EXPECT_TRUE(names.contains("Done — back to work")) << names.join(", ").toStdString();
    EXPECT_FALSE(names.contains("skip"));
    EXPECT_FALSE(names.contains("snooze 30 min"));
    // Whole, apart from the ring above it, and in a place kept for it: nothing else moves.
    QPushButton* done = test::done_button(overlay);
    const QRect done_rect(done->mapTo(overlay.window(), QPoint(0, 0)), done->size());
    EXPECT_TRUE(overlay.window()->rect().contains(done_rect));
    EXPECT_GT(done_rect.top(), test::ring(overlay)->geometry().bottom());
    EXPECT_EQ(test::ring(overlay)->geometry(), ring_before);
    EXPECT_GE(done->width(), done->sizeHint().width());
    EXPECT_GE(done->height(), done->sizeHint().height());
    QTest::mouseClick(test::done_button(overlay), Qt::LeftButton);
    EXPECT_EQ(overlay.ended(), BreakEnd::done);
    EXPECT_EQ(overlay.ended_by(), Outcome::done);
  }
}

TEST_F(StrictOverlayTest, NotStrictAllThreeWaysOutFromTheStart) {
  BreakOverlay overlay("cat", 120);
  overlay.choose(strict_choice(false));
  overlay.build();
  for (const char* name : {"done", "skip", "snooze", "links"})
    EXPECT_NE(part(overlay, name), nullptr) << name;
}

TEST_F(StrictOverlayTest, KeysFindNothingBeforeHalfWayAndDoneAfter) {
  constexpr int KEYS_AFTER_MS = 2000;
  // The second one runs in real time: its button comes three seconds in, after the first keys
  // are let through and three seconds before it ends.
  BreakOverlay before("cat", 120);
  BreakOverlay after("cat", 6);
  for (BreakOverlay* overlay : {&before, &after}) {
    overlay->choose(strict_choice());
    overlay->build();
    overlay->window()->show();
  }
  QTest::qWait(KEYS_AFTER_MS + 100);
  EXPECT_EQ(part(after, "done"), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&after] { return part(after, "done") != nullptr; }, 2000));
  const auto press = [](BreakOverlay& overlay, std::initializer_list<Qt::Key> keys) {
    QApplication::setActiveWindow(overlay.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(overlay.window()));
    for (Qt::Key key : keys) QTest::keyClick(overlay.window()->windowHandle(), key);
  };
  press(before, {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Escape,
                 Qt::Key_Return});
  EXPECT_FALSE(before.ended());
  EXPECT_EQ(QApplication::focusWidget(), before.window()) << "nothing to Tab to";
  press(after, {Qt::Key_Tab});
  EXPECT_EQ(QApplication::focusWidget(), part(after, "done"));
  press(after, {Qt::Key_Tab});
  EXPECT_EQ(QApplication::focusWidget(), part(after, "done")) << "the only control";
  press(after, {Qt::Key_Space});
  EXPECT_EQ(after.ended(), BreakEnd::done);
  bool exists = true;
  test::read_config_bytes(&exists);
  EXPECT_FALSE(exists) << "no snooze was written";
}

TEST_F(StrictOverlayTest, OwnTipIsShownAsWrittenNotAsMarkup) {
  BreakOverlay overlay("cat", 120);
  overlay.choose({{"<b>Drink</b> water & smile", true}, false});
  overlay.build();
  auto* tip = part<QLabel>(overlay, "tip");
  EXPECT_EQ(tip->text(), "<b>Drink</b> water & smile");
  EXPECT_EQ(tip->textFormat(), Qt::PlainText);
  EXPECT_EQ(tip->accessibleName(), "<b>Drink</b> water & smile");
}

}  // namespace
}  // namespace kelvora
