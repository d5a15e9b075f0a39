// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in other languages: which language the environment chooses, every screen and menu
// with no text left out of the translation, every language fitting on small screens, Arabic
// mirrored with its figure and countdown as drawn.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <map>
#include <memory>

#include "app/command_line.h"
#include "app/frontends/frontend_harness.h"
#include "app/frontends/no_tray_note.h"
#include "history/store.h"
#include "language/language.h"
#include "screens/break_overlay.h"
#include "screens/history_window/history_window.h"
#include "screens/onboarding.h"
#include "screens/overlay/overlay_controls.h"
#include "screens/settings_window.h"
#include "settings/config.h"
#include "support/temp_home.h"
#include "support/test_language.h"

namespace kelvora {
namespace {

// A history with a day of work and breaks, so the History window shows real numbers and hours.
class HistoryFile {
 public:
  HistoryFile() {
    const Stamp nine = {1778050800, 7200};  // 2026-05-06 09:00 at UTC+2
    const auto at = [&nine](int minutes) { return Stamp{nine.utc + minutes * 60, nine.offset}; };
    std::vector<HistoryEvent> rows = work_events(at(0), at(50));
    rows.push_back(break_event(Outcome::completed, at(50), at(52), 120, "cat"));
    for (const HistoryEvent& e : work_events(at(52), at(170))) rows.push_back(e);
    rows.push_back(break_event(Outcome::skipped, at(170), at(170), 120, "cat"));
    rows.push_back(time_away_event(Outcome::locked, at(171), at(230)));
    std::string error;
    EXPECT_EQ(HistoryStore(path).append(rows, &error), WriteResult::written) << error;
  }
  static constexpr const char* TODAY = "2026-05-06";
  QTemporaryDir folder;
  std::string path = folder.filePath("history.sqlite3").toStdString();
};

// ---------------------------------------------------------------------------------------------
// Choosing the language

TEST(LanguageChoiceTest, FollowsTheLocaleOfMessagesWithEnglishAsTheFallback) {
  const QStringList shipped = {"de", "fr", "es", "pt_BR", "it", "pl", "ja", "ar"};
  struct Case {
    std::map<std::string, QString> env;
    QString language;
  };
  const Case cases[] = {
      {{}, ""},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_AT.UTF-8@euro"}}, "de"},
      {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
      {{{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},  // the one Portuguese there is, not English
      {{{"LANG", "nl_NL.UTF-8"}}, ""},
      {{{"LANG", "en_GB.UTF-8"}}, ""},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
      {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, "ja"},
      // LANGUAGE is a list of wishes; the first one shipped wins, English among them too.
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "nl:ar:de"}}, "ar"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_US:de"}}, ""},
      // The C locale means untranslated, whatever LANGUAGE says, as gettext has it.
      {{{"LC_ALL", "C"}, {"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}}, ""},
      {{{"LC_ALL", "C.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, ""},
      {{{"LANG", "POSIX"}}, ""},
  };
  for (const Case& c : cases) {
    const EnvFn env = [&c](const char* name) {
      const auto it = c.env.find(name);
      return it == c.env.end() ? QString() : it->second;
    };
    const QStringList wanted = wanted_languages(env);
    EXPECT_EQ(pick_language(wanted, shipped), c.language) << wanted.join(',').toStdString();
  }
}

// ---------------------------------------------------------------------------------------------
// A language installed for the length of one test

class LanguageTest : public testing::Test {
 public:
  void SetUp() override { test::remove_config(); }
  void TearDown() override {
    test::flush_deferred_deletes();
    use(QString());
  }
  // Replaces the installed translations with `language`'s ("" for English).
  void use(const QString& language) {
    ASSERT_TRUE(test::use_language(language)) << language.toStdString();
  }
};

TEST_F(LanguageTest, EveryLanguageIsBuiltInAndSetsItsDirection) {
  const QStringList expected = QStringLiteral(KELVORA_LANGUAGES).split(' ');
  QStringList shipped = shipped_languages();
  QStringList sorted = expected;
  shipped.sort();
  sorted.sort();
  EXPECT_EQ(shipped, sorted);
  for (const QString& language : expected) {
    use(language);
    EXPECT_EQ(QGuiApplication::layoutDirection(),
              language == "ar" ? Qt::RightToLeft : Qt::LeftToRight)
        << language.toStdString();
    EXPECT_NE(QCoreApplication::translate("SettingsWindow", "Save settings"), "Save settings")
        << language.toStdString();
    // Qt's own texts, from the system's qt6-translations-l10n: the line edit's context menu.
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Copy"), "&Copy") << language.toStdString();
  }
  use(QString());
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST_F(LanguageTest, ArabicMirrorsTheScreenButNotTheFigureOrTheCountdownDigits) {
  const auto figure_pixels = [](const QString& language, LanguageTest& test) {
    test.use(language);
    BreakOverlay overlay("puppy", 150);
    overlay.build();
    EXPECT_EQ(test::timer_text(overlay), "2:30") << language.toStdString();
    QImage image = test::figure(overlay)->grab().toImage();
    const bool skip_right_of_snooze =
        test::part(overlay, "skip")->x() > test::part(overlay, "snooze")->x();
    EXPECT_EQ(skip_right_of_snooze, language == "ar") << "the links' row mirrors in Arabic only";
    return image;
  };
  const QImage english = figure_pixels(QString(), *this);
  const QImage arabic = figure_pixels(QStringLiteral("ar"), *this);
  EXPECT_EQ(english, arabic) << "the buddy is drawn the same way in Arabic";
}

// ---------------------------------------------------------------------------------------------
// A pseudo-language: a translator that wraps every text it is asked for in markers. A text that
// shows without them never went through the translation, so no language would ever have it.

constexpr QChar OPEN = QChar(0x27E6);   // ⟦
constexpr QChar CLOSE = QChar(0x27E7);  // ⟧

class PseudoTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int n) const override {
    // Qt asks for its own keys (the layout direction) through the same call; only marked texts
    // are wrapped.
    if (QByteArray(source) == "QT_LAYOUT_DIRECTION" || QByteArray(context).startsWith('Q'))
      return {};
    QString text = QString::fromUtf8(source);
    if (n >= 0) text.replace(QLatin1String("%Ln"), QString::number(n));
    return OPEN + text + CLOSE;
  }
  bool isEmpty() const override { return false; }
};

bool marked(const QString& text) {
  return text.contains(OPEN) && text.contains(CLOSE);
}

// Every text the user can see in `root` and its children, with where it stands.
std::vector<std::pair<QString, QString>> visible_texts(QWidget& root) {
  std::vector<std::pair<QString, QString>> texts;
  const auto add = [&texts](const QString& text, const QObject& owner) {
    if (!text.trimmed().isEmpty()) texts.emplace_back(text, owner.objectName());
  };
  if (root.isWindow()) add(root.windowTitle(), root);
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&root)) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) add(label->text(), *label);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(button->text(), *button);
  }
  return texts;
}

std::vector<QString> menu_texts(const QMenu& menu) {
  std::vector<QString> texts;
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    texts.push_back(action->text());
    if (action->menu())
      for (const QString& text : menu_texts(*action->menu())) texts.push_back(text);
  }
  return texts;
}

class PseudoLanguageTest : public LanguageTest {
 protected:
  void SetUp() override {
    LanguageTest::SetUp();
    QCoreApplication::installTranslator(&_pseudo);
  }
  void TearDown() override {
    QCoreApplication::removeTranslator(&_pseudo);
    LanguageTest::TearDown();
  }
  // Fails for each text in `texts` without the markers, except those in `kept`: the program's
  // name and the countdown, which no language changes.
  void _expect_all_marked(const std::vector<std::pair<QString, QString>>& texts,
                          const QStringList& kept = {}) {
    EXPECT_FALSE(texts.empty());
    for (const auto& [text, where] : texts) {
      if (kept.contains(text)) continue;
      EXPECT_TRUE(marked(text)) << "\"" << text.toStdString() << "\" (" << where.toStdString()
                                << ") is not translated";
    }
  }
  PseudoTranslator _pseudo;
};

TEST_F(PseudoLanguageTest, BreakScreenHasNoTextLeftOut) {
  // Every tip, as the screen picks one at random.
  QSet<QString> tips;
  for (int i = 0; i < 400 && tips.size() < 15; ++i) {
    BreakOverlay overlay("cat", 150);
    overlay.build();
    tips.insert(test::part<QLabel>(overlay, "tip")->text());
    _expect_all_marked(visible_texts(*overlay.window()), {"Kelvora", "2:30"});
    test::flush_deferred_deletes();
  }
  EXPECT_EQ(tips.size(), 15);
}

TEST_F(PseudoLanguageTest, OwnTipIsNeverTranslatedAndAStrictScreenHasNoTextLeftOut) {
  BreakOverlay overlay("cat", 120);
  overlay.choose({{"Drink water", true}, true});
  overlay.build();
  while (overlay.remaining() >= 60) overlay._tick();
  ASSERT_NE(test::done_button(overlay), nullptr);
  EXPECT_EQ(test::part<QLabel>(overlay, "tip")->text(), "Drink water");
  _expect_all_marked(visible_texts(*overlay.window()), {"Kelvora", "1:00", "Drink water"});
}

TEST_F(PseudoLanguageTest, SettingsWindowHasNoTextLeftOut) {
  SettingsWindow window;
  // The error line too: a box holding no number.
  window.root()->findChild<QWidget*>("interval_box")->findChild<QLineEdit*>()->setText("x");
  window.root()->findChild<QPushButton*>("save_button")->click();
  ASSERT_TRUE(window.root()->findChild<QLabel*>("interval_error")->isVisibleTo(window.root()));
  // The work days' buttons carry the day names of the user's locale, not texts of ours.
  QStringList day_names;
  for (int day = 1; day <= 7; ++day) day_names << QLocale().dayName(day, QLocale::ShortFormat);
  _expect_all_marked(visible_texts(*window.root()), day_names);
  // The Tips page, with a tip chosen so every button is on; the tip is the user's own.
  test::write_config_bytes(R"({"own_tips": ["Drink water"]})");
  SettingsWindow with_tip;
  with_tip.root()->findChild<QPushButton*>("page_button")->click();
  with_tip.root()->findChild<QListWidget*>("own_tips")->setCurrentRow(0);
  const auto texts = visible_texts(*with_tip.root());
  _expect_all_marked(texts);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& t) {
    return t.second == "builtin_tips";
  })) << "the Tips page is the one shown";
}

TEST_F(PseudoLanguageTest, PickerHasNoTextLeftOut) {
  BuddyPicker picker;
  _expect_all_marked(visible_texts(*picker.window()), {"Kelvora"});
}

TEST_F(PseudoLanguageTest, HistoryWindowHasNoTextLeftOut) {
  HistoryFile history;
  {
    HistoryWindow window(history.path, HistoryFile::TODAY);
    // The numbers are the user's own; only the words around them are translated.
    const QStringList numbers = {"0", "1"};
    _expect_all_marked(visible_texts(*window.root()), numbers);
    for (const char* name : {"taken", "away", "work", "longest"})
      EXPECT_TRUE(marked(window.root()->findChild<QLabel*>(name)->accessibleName())) << name;
    // The chart draws its own texts: the legend's series names and the days under the bars.
    auto* view = window.root()->findChild<QChartView*>("chart");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(marked(view->accessibleName()));
    EXPECT_TRUE(marked(view->accessibleDescription()));
    for (QAbstractSeries* series : view->chart()->series()) {
      if (auto* bars = qobject_cast<QBarSeries*>(series)) {
        for (QBarSet* set : bars->barSets()) EXPECT_TRUE(marked(set->label())) << "bar set";
      } else {
        EXPECT_TRUE(marked(series->name())) << "series";
      }
    }
    for (QAbstractAxis* axis : view->chart()->axes(Qt::Horizontal)) {
      if (auto* days = qobject_cast<QBarCategoryAxis*>(axis)) {
        for (const QString& day : days->categories())
          EXPECT_TRUE(marked(day)) << "day \"" << day.toStdString() << "\"";
      }
    }

    // The question before clearing, read while it waits for an answer, then declined.
    std::vector<std::pair<QString, QString>> asked;
    QTimer::singleShot(0, [&asked] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
          asked = visible_texts(*box);
          box->reject();
        }
    });
    window.clear();
    // Qt's own Cancel comes from Qt's translations, not ours.
    std::erase_if(asked,
                  [](const auto& text) { return QString(text.first).remove('&') == "Cancel"; });
    _expect_all_marked(asked);
  }
  // A file that cannot be read (a folder): the error line says so in the user's language.
  HistoryWindow unreadable(history.folder.path().toStdString(), HistoryFile::TODAY);
  ASSERT_TRUE(unreadable.root()->findChild<QLabel*>("read_error")->isVisibleTo(unreadable.root()));
  _expect_all_marked(visible_texts(*unreadable.root()), {"0"});
}

TEST_F(PseudoLanguageTest, MenusHelpAndNotesHaveNoTextLeftOut) {
  for (const test::Kind kind : {test::Kind::tray, test::Kind::menubar}) {
    test::FrontendHarness harness(kind);
    for (const QString& text : menu_texts(harness.menu()))
      EXPECT_TRUE(marked(text)) << "menu entry \"" << text.toStdString() << "\"";
  }
  for (const QString& desktop : {QStringLiteral("GNOME"), QStringLiteral("KDE")}) {
    const QString body = no_tray_body(desktop);
    EXPECT_EQ(body.count(OPEN), 2) << body.toStdString();
  }
  // Every line of --help with words in it, apart from the flags themselves.
  const QStringList help = QString::fromStdString(help_text()).split('\n', Qt::SkipEmptyParts);
  for (const QString& line : help) {
    const QString words = line.trimmed().startsWith('-') && line.trimmed().contains("  ")
                              ? line.trimmed().section("  ", 1).trimmed()
                              : line.trimmed();
    if (words == "--overlay BUDDY SECONDS" || words == "--eye-break BUDDY SECONDS") continue;
    EXPECT_TRUE(marked(words)) << "--help line \"" << line.toStdString() << "\"";
  }
}

// ---------------------------------------------------------------------------------------------
// Every language fits: the longest run about a third longer than English, and Japanese and
// Arabic use other fonts. The sizes are those of a small laptop and of a full HD screen at 150 %.

const QSize SCREEN_SIZES[] = {{1366, 768}, {1280, 720}};

// Far more than three lines of the break screen.
constexpr const char* LONG_OWN_TIP =
    "Get up, walk to the window and look at the farthest thing you can see for a while, then roll "
    "your shoulders, shake out your hands, drink a whole glass of water and come back slowly, "
    "because the work will still be here when you return.";

// A text widget cut short: narrower or lower than its text needs.
void expect_whole_texts(QWidget& root, const std::string& where) {
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&root)) continue;
    if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QAbstractButton*>(widget)) continue;
    const QSize need =
        widget->minimumSizeHint().isValid() ? widget->minimumSizeHint() : widget->sizeHint();
    EXPECT_GE(widget->width(), need.width()) << where << " " << widget->objectName().toStdString();
    EXPECT_GE(widget->height(), need.height())
        << where << " " << widget->objectName().toStdString();
    const QRect on_root(widget->mapTo(&root, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(root.rect().contains(on_root))
        << where << " " << widget->objectName().toStdString() << " is cut by the window's edge";
  }
}

TEST_F(LanguageTest, EveryScreenFitsInEveryLanguageOnSmallScreens) {
  HistoryFile history;
  for (const QString& language : test::every_language()) {
    use(language);
    for (const QSize& size : SCREEN_SIZES) {
      const std::string where =
          (language.isEmpty() ? QStringLiteral("en") : language).toStdString() + " " +
          std::to_string(size.width()) + "x" + std::to_string(size.height());
      SCOPED_TRACE(where);
      // The break screen, with each tip, as the screen picks one at random.
      QSet<QString> tips;
      for (int i = 0; i < 400 && tips.size() < 15; ++i) {
        BreakOverlay overlay("banana", 600);
        overlay.build();
        QWidget& window = *overlay.window();
        window.show();
        window.resize(size);
        const QString tip = test::part<QLabel>(overlay, "tip")->text();
        if (!tips.contains(tip)) {
          tips.insert(tip);
          QRect previous;
          for (const char* name : {"figure_frame", "tip", "ring", "done", "links"}) {
            const QRect rect = test::part(overlay, name)->geometry();
            EXPECT_TRUE(window.rect().contains(rect)) << name;
            if (previous.isValid()) {
              EXPECT_GT(rect.top(), previous.bottom()) << name << " overlaps the part above";
            }
            previous = rect;
          }
          expect_whole_texts(window, where);
        }
        test::flush_deferred_deletes();
      }
      EXPECT_EQ(tips.size(), 15);

      // A strict break half-way through, with a tip of the user's own that is cut after three
      // lines.
      {
        BreakOverlay overlay("banana", 600);
        overlay.choose({{LONG_OWN_TIP, true}, true});
        overlay.build();
        QWidget& window = *overlay.window();
        window.show();
        window.resize(size);
        while (overlay.remaining() >= 300) overlay._tick();
        QApplication::processEvents();
        QRect previous;
        for (const char* name : {"figure_frame", "tip", "ring", "done"}) {
          QWidget* part = test::part(overlay, name);
          const QRect rect(part->mapTo(&window, QPoint(0, 0)), part->size());
          EXPECT_TRUE(window.rect().contains(rect)) << "strict " << name;
          if (previous.isValid()) {
            EXPECT_GT(rect.top(), previous.bottom()) << "strict " << name << " overlaps";
          }
          previous = rect;
        }
        EXPECT_EQ(test::part<QLabel>(overlay, "tip")->text().count('\n'), 2);
        expect_whole_texts(window, where + " strict");
        test::flush_deferred_deletes();
      }

      SettingsWindow settings;
      settings.root()->show();
      QApplication::processEvents();
      EXPECT_LE(settings.root()->width(), size.width());
      EXPECT_LE(settings.root()->height(), size.height());
      expect_whole_texts(*settings.root(), where + " settings");
      settings.root()->findChild<QPushButton*>("page_button")->click();
      QApplication::processEvents();
      EXPECT_LE(settings.root()->width(), size.width());
      EXPECT_LE(settings.root()->height(), size.height());
      expect_whole_texts(*settings.root(), where + " tips");

      BuddyPicker picker;
      picker.window()->show();
      picker.window()->resize(size);
      QApplication::processEvents();
      EXPECT_LE(picker.window()->layout()->minimumSize().width(), size.width());
      EXPECT_LE(picker.window()->layout()->minimumSize().height(), size.height());
      expect_whole_texts(*picker.window(), where + " picker");

      HistoryWindow history_window(history.path, HistoryFile::TODAY,
                                   [](QWidget&) { return false; });
      history_window.root()->show();
      QApplication::processEvents();
      EXPECT_LE(history_window.root()->width(), size.width());
      EXPECT_LE(history_window.root()->height(), size.height());
      expect_whole_texts(*history_window.root(), where + " history");
    }
  }
}

}  // namespace
}  // namespace kelvora
