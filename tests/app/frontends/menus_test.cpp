// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Both looks read back from the built QMenu and icon: texts, order, separators, the submenu,
// and an icon that exists exactly while a tray is there.
#include <gtest/gtest.h>

#include <QPointer>

#include "frontend_harness.h"

namespace kelvora {
namespace {

using test::entry_texts;
using test::FrontendHarness;
using test::Kind;
using Texts = std::vector<QString>;

// Runs two tests for each look, each on a FrontendHarness of its own. The first compares the
// menu's texts with the case's list, walks the actions to find the submenu, then rebuilds the menu
// and compares again. The second switches the tray on, on again, off and on, checking the icon at
// each step. Expected texts and tooltip come from the table at the end, so a changed menu entry
// has to be changed there too.
const QString SETTINGS = QString::fromUtf8("Settings\xE2\x80\xA6");
const QString HISTORY = QString::fromUtf8("History\xE2\x80\xA6");

struct LookCase {
  Kind kind;
  Texts entries;
  QString tooltip;
};

class Menus : public testing::TestWithParam<LookCase> {};

TEST_P(Menus, EntriesInOrderWithTheSnoozeSubmenuAndRebuildingReplacesThem) {
  FrontendHarness h(GetParam().kind);
  EXPECT_EQ(entry_texts(h.menu()), GetParam().entries);
  const QMenu* snooze = nullptr;
  for (const QAction* action : h.menu().actions()) {
    EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    if (!action->menu()) continue;
    EXPECT_EQ(action->text(), "Snooze") << "only one entry opens a submenu";
    snooze = action->menu();
  }
  // An assertion that ends the test, because the next line dereferences the pointer.
  ASSERT_NE(snooze, nullptr);
  EXPECT_EQ(entry_texts(*snooze), (Texts{"30 minutes", "1 hour", "2 hours"}));
  // A rebuild that added to the menu without clearing it would give the tray look twelve entries
  // here, not six.
  h.frontend->_rebuild_menu();
  EXPECT_EQ(entry_texts(h.menu()), GetParam().entries);
}

TEST_P(Menus, TheIconComesAndGoesWithTheTray) {
  FrontendHarness h(GetParam().kind);
  EXPECT_EQ(h.frontend->icon(), nullptr) << "no icon before a tray is there";
  h.frontend->set_tray_available(true);
  // A QPointer turns null when its object is destroyed, so the check after the tray goes tells a
  // deleted icon from one the front-end merely no longer returns.
  QPointer<QSystemTrayIcon> first = h.frontend->icon();
  ASSERT_FALSE(first.isNull());
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->contextMenu(), &h.menu());
  EXPECT_EQ(first->toolTip(), GetParam().tooltip);
  EXPECT_FALSE(first->icon().isNull());
  h.frontend->set_tray_available(true);
  EXPECT_EQ(h.frontend->icon(), first.data()) << "a tray seen twice keeps its icon";

  h.frontend->set_tray_available(false);
  EXPECT_TRUE(first.isNull()) << "the icon of a tray that went away is dropped";
  EXPECT_EQ(h.frontend->icon(), nullptr);
  // The menu works without an icon.
  h.choose(SETTINGS);
  EXPECT_EQ(h.spawned, (std::vector<test::Args>{{"--settings"}}));

  h.frontend->set_tray_available(true);
  // Asked of the front-end anew, since `first` stays null once its icon is deleted.
  ASSERT_NE(h.frontend->icon(), nullptr);
  EXPECT_TRUE(h.frontend->icon()->isVisible());
  EXPECT_EQ(h.frontend->icon()->contextMenu(), &h.menu());
}

INSTANTIATE_TEST_SUITE_P(Looks, Menus,
                         testing::Values(LookCase{Kind::tray,
                                                  {"Test break now", "Reset timer", "Snooze",
                                                   HISTORY, SETTINGS, "Quit"},
                                                  "Kelvora"},
                                         LookCase{Kind::menubar,
                                                  {"Test break now", "Reset timer", "-", "Snooze",
                                                   "-", HISTORY, SETTINGS, "-", "Quit Kelvora"},
                                                  ""}),
                         [](const auto& info) { return test::kind_name(info.param.kind); });

}  // namespace
}  // namespace kelvora
