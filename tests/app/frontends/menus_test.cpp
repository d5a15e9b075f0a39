// Both menus read back from the built QMenu: texts, order, separators, the submenu.
#include <gtest/gtest.h>

#include "frontend_harness.h"
#include "settings/config.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

using test::entry_texts;
using test::FrontendHarness;
using test::Kind;
using Texts = std::vector<QString>;

const QString SETTINGS = QStringLiteral("Settings\u2026");

// Every entry is a plain, enabled command: no check mark, shortcut, image or default entry.
void expect_plain_entries(const QMenu& menu) {
  EXPECT_EQ(menu.defaultAction(), nullptr);
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    const std::string text = action->text().toStdString();
    EXPECT_TRUE(action->isEnabled()) << text;
    EXPECT_TRUE(action->isVisible()) << text;
    EXPECT_FALSE(action->isCheckable()) << text;
    EXPECT_TRUE(action->shortcut().isEmpty()) << text;
    EXPECT_TRUE(action->icon().isNull()) << text;
    if (action->menu()) expect_plain_entries(*action->menu());
  }
}

const QMenu* submenu(const QMenu& menu, const QString& text) {
  const QMenu* found = nullptr;
  for (const QAction* action : menu.actions()) {
    if (action->menu()) {
      EXPECT_EQ(action->text(), text) << "only one entry opens a submenu";
      found = action->menu();
    }
  }
  return found;
}

TEST(Menus, TrayMenuIsFiveEntriesWithoutSeparators) {
  FrontendHarness h(Kind::tray);
  EXPECT_EQ(entry_texts(h.menu()),
            (Texts{"Test break now", "Reset timer", "Snooze", SETTINGS, "Quit"}));
  const QMenu* snooze = submenu(h.menu(), "Snooze");
  ASSERT_NE(snooze, nullptr);
  EXPECT_EQ(entry_texts(*snooze), (Texts{"30 minutes", "1 hour", "2 hours"}));
  expect_plain_entries(h.menu());
}

TEST(Menus, MenubarMenuIsEightEntriesWithThreeSeparatorsAndQuitLast) {
  FrontendHarness h(Kind::menubar);
  const Texts expected{"Test break now", "Reset timer", "-",           "Snooze", "-",
                       SETTINGS,         "-",           "Quit Kelvora"};
  EXPECT_EQ(entry_texts(h.menu()), expected);
  const QMenu* snooze = submenu(h.menu(), "Snooze");
  ASSERT_NE(snooze, nullptr);
  EXPECT_EQ(entry_texts(*snooze), (Texts{"30 minutes", "1 hour", "2 hours"}));
  expect_plain_entries(h.menu());

  // Rebuilding replaces every entry instead of adding to them.
  h.app->_rebuild_menu();
  EXPECT_EQ(entry_texts(h.menu()), expected);
}

TEST(Menus, SettingsEndsInOneEllipsisCharacter) {
  for (Kind kind : {Kind::tray, Kind::menubar}) {
    FrontendHarness h(kind);
    const QString text = entry_texts(h.menu())[kind == Kind::tray ? 3 : 5];
    EXPECT_EQ(text.toUtf8(), QByteArray("Settings\xE2\x80\xA6")) << test::kind_name(kind);
  }
}

TEST(Menus, TrayIconCarriesTheNameTooltipAndMenu) {
  FrontendHarness h(Kind::tray);
  EXPECT_EQ(h.tray->icon().toolTip(), "Kelvora");
  EXPECT_EQ(h.tray->icon().objectName(), "Kelvora");
  EXPECT_EQ(h.tray->icon().contextMenu(), &h.menu());
  EXPECT_FALSE(h.tray->icon().icon().isNull());
}

TEST(Menus, MenubarItemHasNoTooltip) {
  FrontendHarness h(Kind::menubar);
  EXPECT_TRUE(h.app->item().toolTip().isEmpty());
  EXPECT_EQ(h.app->item().contextMenu(), &h.menu());
  EXPECT_FALSE(h.app->item().icon().isNull());
}

}  // namespace
}  // namespace kelvora
