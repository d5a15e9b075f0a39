// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window's "Tips" page: reached inside the one window, what it shows of the file,
// editing the lists, and what "Save settings" writes of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "screens/settings_window.h"
#include "settings/config.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

// Drives the tips page through clicks and key presses, finding widgets by object name, and
// compares the lists and check boxes with the config file. A test writes its config, opens the
// window on it and switches to the page; edits go through the list's inline editor, and saving
// reads the file back as JSON. The order matters: the config must be in place before the window is
// built, and the saved file is read only after the save button is clicked.
class TipsPageTest : public testing::Test {
 protected:
  void SetUp() override { test::remove_config(); }

  // An empty `file` writes nothing, so any config already there stays in force. Called again, it
  // builds the new window before the old one is destroyed by the assignment.
  void _open(const std::string& file = {}) {
    if (!file.empty()) test::write_config_bytes(file);
    _window = std::make_unique<SettingsWindow>();
    _window->root()->show();
    _click("page_button");
  }
  // ADD_FAILURE records the missing name but doesn't end the test, so the null goes back to the
  // caller. Names passed by callers that dereference the result must exist with type T.
  template <typename T = QWidget>
  T* _child(const char* name) {
    T* widget = _window->root()->findChild<T*>(QLatin1String(name));
    if (!widget) ADD_FAILURE() << "no widget " << name;
    return widget;
  }
  void _click(const char* name) {
    QTest::mouseClick(_child<QAbstractButton>(name), Qt::LeftButton);
  }
  QListWidget& _list(const char* name = "own_tips") { return *_child<QListWidget>(name); }
  QStringList _listed(const char* name = "own_tips") {
    QStringList texts;
    for (int row = 0; row < _list(name).count(); ++row) texts << _list(name).item(row)->text();
    return texts;
  }
  // Types `text` into the editor that is open and ends the edit with `key`.
  void _type_in_editor(const QString& text, Qt::Key key, const char* name = "own_tips") {
    // The editor is looked up as a descendant of the list, so an add or edit button must have been
    // clicked first. The assertion below leaves only this helper, not the calling test.
    QLineEdit* editor = _list(name).findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "no editor is open";
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, key);
    QApplication::processEvents();
  }
  // The file is read straight after the click, so the save has to be complete when the click
  // handler returns.
  Json _saved() {
    _click("save_button");
    return Json::parse(test::read_config_bytes());
  }

  std::unique_ptr<SettingsWindow> _window;
};

TEST_F(TipsPageTest, IsAPageOfTheOneWindowAndTheButtonGoesBack) {
  _open();
  auto* pages = _window->root()->findChild<QStackedWidget*>();
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->currentWidget()->objectName(), "tips_page");
  EXPECT_TRUE(_list().isVisible());
  EXPECT_FALSE(_child("interval_box")->isVisible());
  const QSize size = _window->root()->size();
  _click("page_button");
  EXPECT_EQ(pages->currentWidget()->objectName(), "settings_page");
  EXPECT_FALSE(_list().isVisible());
  EXPECT_EQ(_window->root()->size(), size) << "the window keeps its size between its pages";
  // Any visible top-level widget other than the root fails here, which proves the page didn't open
  // as a second window.
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->isVisible() && top != _window->root()) << top->objectName().toStdString();
}

TEST_F(TipsPageTest, ShowsTheFileAndBadValuesAsTheirDefaults) {
  struct Case {
    const char* file;
    QStringList tips;
    QStringList eye_tips;
    bool builtin;
    bool strict;
  };
  const Case cases[] = {
      {"", {}, {}, true, false},
      {R"({"own_tips": ["Drink water", "<i>Walk</i>"], "own_eye_tips": ["Look far"],
           "builtin_tips": false, "strict_breaks": true})",
       {"Drink water", "<i>Walk</i>"},
       {"Look far"},
       false,
       true},
      {R"({"own_tips": "Drink water", "own_eye_tips": [1], "builtin_tips": "no",
           "strict_breaks": 1})",
       {},
       {},
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Removed for each case, since _open("") leaves an existing file alone and would otherwise
    // show the previous case's values.
    test::remove_config();
    _open(c.file);
    EXPECT_EQ(_listed(), c.tips);
    EXPECT_EQ(_listed("own_eye_tips"), c.eye_tips);
    EXPECT_EQ(_child<QCheckBox>("builtin_tips")->isChecked(), c.builtin);
    EXPECT_EQ(_child<QCheckBox>("strict_breaks")->isChecked(), c.strict);
  }
}

TEST_F(TipsPageTest, ALongTipTakesThreeLinesInTheListAndIsEditedWhole) {
  const QString tip =
      "Get up, walk to the window and look at the farthest thing you can see for a while, then "
      "roll your shoulders, shake out your hands and drink a whole glass of water";
  // The tip is pasted into raw JSON, so its text must hold no quotes or backslashes.
  _open(R"({"own_eye_tips": [")" + tip.toStdString() + R"(", "Blink"]})");
  QListWidget& eye = _list("own_eye_tips");
  QApplication::processEvents();
  // Heights are compared in line spacings: between 2 and 4 leaves room for three lines plus item
  // margins, while the one-word tip stays under 2.
  const int line = QFontMetrics(eye.font()).lineSpacing();
  const int height = eye.visualItemRect(eye.item(0)).height();
  EXPECT_GT(height, 2 * line);
  EXPECT_LT(height, 4 * line) << "cut after three lines";
  EXPECT_LT(eye.visualItemRect(eye.item(1)).height(), 2 * line);
  eye.setCurrentRow(0);
  _click("edit_eye_tip");
  auto* editor = eye.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), tip);
}

TEST_F(TipsPageTest, UntouchedItWritesNoneOfItsKeys) {
  _open(R"({"buddy": "cat"})");
  const Json file = _saved();
  for (const char* key : {"own_tips", "own_eye_tips", "builtin_tips", "strict_breaks"})
    EXPECT_FALSE(file.contains(key)) << key;
}

TEST_F(TipsPageTest, AddEditRemoveAndSave) {
  _open(R"({"buddy": "cat", "own_tips": ["Drink water", "Walk"], "my_note": "kept"})");
  EXPECT_FALSE(_child("edit_tip")->isEnabled()) << "nothing is chosen yet";

  _click("add_tip");
  _type_in_editor("Look far away", Qt::Key_Return);
  // A tip added and left blank is gone when its editor closes.
  _click("add_tip");
  _type_in_editor("   ", Qt::Key_Return);
  // Escape abandons the edit and the new row goes with it, so of the three additions only the
  // first remains.
  _click("add_tip");
  _type_in_editor("half written", Qt::Key_Escape);
  EXPECT_EQ(_listed(), QStringList({"Drink water", "Walk", "Look far away"}));

  _list().setCurrentRow(0);
  _click("edit_tip");
  QLineEdit* editor = _list().findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // With everything selected, the typed keys replace the old text instead of being inserted into
  // it.
  editor->selectAll();
  _type_in_editor("Drink a glass of water", Qt::Key_Return);
  // Row 1 is "Walk" at this point, between the edited tip and the added one.
  _list().setCurrentRow(1);
  _click("remove_tip");
  EXPECT_EQ(_listed(), QStringList({"Drink a glass of water", "Look far away"}));

  // The eye break's list is edited on its own, beside the other.
  _click("add_eye_tip");
  _type_in_editor("Blink slowly", Qt::Key_Return, "own_eye_tips");
  EXPECT_EQ(_listed("own_eye_tips"), QStringList({"Blink slowly"}));

  // The file has no such key, so the box starts unchecked and this click turns it on, which makes
  // it differ from its default and get written.
  _click("strict_breaks");
  const Json file = _saved();
  EXPECT_EQ(file["own_tips"], Json({"Drink a glass of water", "Look far away"}));
  EXPECT_EQ(file["own_eye_tips"], Json({"Blink slowly"}));
  EXPECT_EQ(file["strict_breaks"], true);
  EXPECT_FALSE(file.contains("builtin_tips")) << "still at its default";
  EXPECT_EQ(file["my_note"], "kept");
  EXPECT_FALSE(_window->root()->isVisible()) << "saved from the Tips page, the window closes";
}

// The clicks bring both boxes back to their defaults, false to true and true to false, and the
// list becomes empty. All three keys were in the file, so they must be written with the new
// values; dropping one would fail here.
TEST_F(TipsPageTest, EmptiedListAndDefaultsOnceWrittenStayWritten) {
  _open(R"({"own_tips": ["Walk"], "builtin_tips": false, "strict_breaks": true})");
  _list().setCurrentRow(0);
  _click("remove_tip");
  _click("builtin_tips");
  _click("strict_breaks");
  const Json file = _saved();
  EXPECT_EQ(file["own_tips"], Json::array());
  EXPECT_EQ(file["builtin_tips"], true);
  EXPECT_EQ(file["strict_breaks"], false);
}

}  // namespace
}  // namespace kelvora
