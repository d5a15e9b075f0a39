// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The History window over a small fixture history: today's numbers, the chart's days, the
// accessible text, "Clear history…" with and without the user's yes, and its size on a
// 1366 x 768 screen at 150 % (small_scaled_screen.json: 911 x 512 logical pixels).
#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QFile>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "history/store.h"
#include "screens/history_window/history_window.h"

namespace kelvora {
namespace {

// 2026-05-06 09:00 at UTC+2 and the days before it.
Stamp at(int days_back, int minutes) {
  // Days are plain 24-hour steps at a constant offset of 7200 seconds. at(3, 20) is 1778050800 -
  // 259200 + 1200 = 1777792800, which is 09:20 three days earlier.
  return {1778050800 - days_back * 86400 + minutes * 60, 7200};
}

// Gives each test its own folder and history file. SetUp() writes the rows through HistoryStore,
// and the windows under test read them back from the same path, so the numbers the tests expect
// can be worked out from the rows below.
class HistoryWindowTest : public testing::Test {
 protected:
  // Has to stay above _path, whose initialiser asks this folder for the file name; members are
  // initialised in the order they are declared.
  QTemporaryDir _folder;
  std::string _path = _folder.filePath("history.sqlite3").toStdString();

  void SetUp() override {
    std::vector<HistoryEvent> rows;
    // Today's work comes in two stretches, 50 minutes here and 90 minutes from minute 52 to 142.
    // Together they give the 2 h 20 min of work, and the second alone gives the longest stretch of
    // 1 h 30 min.
    for (const HistoryEvent& e : work_events(at(0, 0), at(0, 50))) rows.push_back(e);
    rows.push_back(break_event(Outcome::completed, at(0, 50), at(0, 52), 120, "cat"));
    for (const HistoryEvent& e : work_events(at(0, 52), at(0, 142))) rows.push_back(e);
    rows.push_back(break_event(Outcome::skipped, at(0, 142), at(0, 142), 120, "cat"));
    rows.push_back(break_event(Outcome::done, at(0, 150), at(0, 151), 120, "cat"));
    rows.push_back(time_away_event(Outcome::locked, at(0, 151), at(0, 181)));
    // The one snoozed break of today is a break that was not shown, so the "snoozed" number has to
    // count this kind of row too.
    rows.push_back(not_shown_event(Outcome::snoozed, at(0, 200), 120));
    rows.push_back(break_event(Outcome::done, at(3, 0), at(3, 2), 120, "cat"));
    rows.push_back(break_event(Outcome::snoozed, at(3, 10), at(3, 11), 120, "cat"));
    // 180 minutes of work, which the chart has to plot as 3.0 hours.
    for (const HistoryEvent& e : work_events(at(3, 20), at(3, 200))) rows.push_back(e);
    rows.push_back(break_event(Outcome::done, at(20, 0), at(20, 2), 120, "cat"));  // too old
    std::string error;
    // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs on a
    // half-written fixture.
    ASSERT_EQ(HistoryStore(_path).append(rows, &error), WriteResult::written) << error;
  }

  // The "(none)" text keeps a missing label apart from a label that is there but blank, and lets a
  // comparison fail with a readable message instead of a null access.
  static QString _text(QWidget* root, const char* name) {
    auto* label = root->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(none)");
  }
  static QChart* _chart(QWidget* root) {
    auto* view = root->findChild<QChartView*>(QStringLiteral("chart"));
    return view ? view->chart() : nullptr;
  }
};

TEST_F(HistoryWindowTest, TodayInNumbersAndFourteenDaysInTheChart) {
  // The callback stands in for the question asked before clearing; answering false means nothing
  // could be erased here.
  HistoryWindow window(_path, "2026-05-06", [](QWidget&) { return false; });
  QWidget* root = window.root();
  // Taken is 2 because a completed countdown and a break ended as done both count. Away is the
  // locked stretch from minute 151 to 181.
  const std::pair<const char*, const char*> today[] = {
      {"taken", "2"},     {"skipped", "1"},       {"snoozed", "1"},
      {"away", "30 min"}, {"work", "2 h 20 min"}, {"longest", "1 h 30 min"},
  };
  for (const auto& [name, shown] : today) EXPECT_EQ(_text(root, name), shown) << name;
  EXPECT_EQ(root->findChild<QLabel*>("taken")->accessibleName(), "Breaks taken: 2");

  ASSERT_EQ(window.days().size(), 14u);
  // Fourteen days with today included reach back thirteen: 6 May less 13 days is 23 April. The row
  // from 20 days ago therefore falls outside.
  EXPECT_EQ(window.days().front().day, "2026-04-23");
  QChart* c = _chart(root);
  ASSERT_NE(c, nullptr);
  // The order of the series matters: bars at 0, the work line at 1. value() gives null for an
  // absent index and qobject_cast gives null for another type, so both mistakes end at the
  // assertion below.
  const auto* bars = qobject_cast<QAbstractBarSeries*>(c->series().value(0));
  const auto* work = qobject_cast<QLineSeries*>(c->series().value(1));
  ASSERT_TRUE(bars && work);
  const QBarSet* taken = bars->barSets().value(0);
  const QBarSet* missed = bars->barSets().value(1);
  EXPECT_EQ(taken->count(), 14);
  // Index 13 is today and index 10 is three days ago. Skipped and snoozed share one bar set, hence
  // 1 + 1 = 2 missed today.
  EXPECT_EQ(taken->at(13), 2);
  EXPECT_EQ(missed->at(13), 2);
  EXPECT_EQ(taken->at(10), 1);
  EXPECT_EQ(missed->at(10), 1);
  EXPECT_DOUBLE_EQ(work->at(10).y(), 3.0);
  EXPECT_EQ(taken->at(0), 0);

  const QString described = root->findChild<QChartView*>("chart")->accessibleDescription();
  EXPECT_TRUE(
      described.contains("Wed 6 May: 2 breaks taken, 2 skipped or snoozed, 2 h 20 min at "
                         "the computer"))
      << described.toStdString();
  // Fourteen days, one line each, need 13 line breaks, with none after the last.
  EXPECT_EQ(described.count('\n'), 13);
}

// The first window lives in its own block, so it is gone before more rows are appended.
// isVisibleTo() is used because the window itself is not shown here, and isVisible() would be
// false for every label in it.
TEST_F(HistoryWindowTest, TodaysEyeBreaksStandBesideTheLongBreaks) {
  {
    HistoryWindow window(_path, "2026-05-06", [](QWidget&) { return false; });
    EXPECT_FALSE(window.root()->findChild<QLabel*>("eye_breaks")->isVisibleTo(window.root()));
  }
  // One completed and two done give 3 taken; the skipped one is counted apart.
  std::vector<HistoryEvent> eyes;
  for (const Outcome how : {Outcome::completed, Outcome::done, Outcome::done, Outcome::skipped})
    eyes.push_back(break_event(how, at(0, 20), at(0, 20), 20, "cat", HistoryKind::eye_break));
  std::string error;
  ASSERT_EQ(HistoryStore(_path).append(eyes, &error), WriteResult::written) << error;
  HistoryWindow window(_path, "2026-05-06", [](QWidget&) { return false; });
  QWidget* root = window.root();
  EXPECT_EQ(_text(root, "eye_breaks"), "Eye breaks: 3 taken, 1 skipped");
  EXPECT_TRUE(root->findChild<QLabel*>("eye_breaks")->isVisibleTo(root));
  // Not inside the long breaks' numbers.
  EXPECT_EQ(_text(root, "taken"), "2");
  EXPECT_EQ(_text(root, "skipped"), "1");
  EXPECT_EQ(_text(root, "longest"), "1 h 30 min");
}

TEST_F(HistoryWindowTest, ClearAsksFirstAndEmptiesOnlyAfterAYes) {
  bool answer = false;
  int asked = 0;
  // Captures answer by reference, so the same window can be told no first and yes later.
  HistoryWindow window(_path, "2026-05-06", [&](QWidget&) {
    ++asked;
    return answer;
  });
  auto* clear = window.root()->findChild<QPushButton*>("clear_button");
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->text(), QString::fromUtf8("Clear history\u2026"));
  QTest::mouseClick(clear, Qt::LeftButton);
  EXPECT_EQ(asked, 1);
  std::string error;
  // A fresh HistoryStore reads the file itself, so this checks what was stored and not merely what
  // the window displays.
  EXPECT_FALSE(HistoryStore(_path).read(&error)->empty());
  EXPECT_EQ(_text(window.root(), "taken"), "2");

  answer = true;
  QTest::mouseClick(clear, Qt::LeftButton);
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(HistoryStore(_path).read(&error)->empty());
  EXPECT_EQ(_text(window.root(), "taken"), "0");
  // The chart and its bars are looked up again after the clearing, so the check does not depend on
  // the old series objects still being there.
  EXPECT_EQ(qobject_cast<QAbstractBarSeries*>(_chart(window.root())->series().value(0))
                ->barSets()
                .value(0)
                ->at(13),
            0);
}

TEST_F(HistoryWindowTest, FitsOnA1366x768ScreenAt150Percent) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  // The size limits below mean something only on this screen, so any other geometry stops the
  // test.
  ASSERT_EQ(screen->geometry(), QRect(0, 0, 911, 512)) << "small_scaled_screen.json was not read";
  HistoryWindow window(_path, "2026-05-06");
  window.root()->show();
  // Lets the pending show and layout events run before anything is measured.
  QApplication::processEvents();
  const QSize size = window.root()->frameGeometry().size();
  // Room left for a title bar and a panel.
  EXPECT_LE(size.width(), 911);
  // 452 pixels are left for the window and its frame.
  EXPECT_LE(size.height(), 512 - 60) << size.height();
  // Nothing is cut off inside the window.
  for (QWidget* part : window.root()->findChildren<QWidget*>()) {
    // Hidden parts take no room, and their geometry need not have been laid out.
    if (!part->isVisible()) continue;
    // Parts can be nested, so their position is translated to window coordinates before the
    // comparison.
    const QRect on_window(part->mapTo(window.root(), QPoint(0, 0)), part->size());
    EXPECT_TRUE(window.root()->rect().contains(on_window)) << part->objectName().toStdString();
  }
}

// Seconds are cut off, not rounded: 59 gives 0 min. Negative input counts as zero. From one hour
// on the minutes have two digits: 3900 is one hour and 300 seconds, so "1 h 05 min".
TEST(FormatDuration, MinutesThenHoursAndMinutes) {
  const std::pair<std::int64_t, const char*> cases[] = {{0, "0 min"},
                                                        {59, "0 min"},
                                                        {2700, "45 min"},
                                                        {3600, "1 h 00 min"},
                                                        {3900, "1 h 05 min"},
                                                        {-5, "0 min"},
                                                        {36000 + 59 * 60, "10 h 59 min"}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(format_duration(seconds), shown) << seconds;
}

TEST_F(HistoryWindowTest, SaysWhereADamagedHistoryWasKept) {
  struct Case {
    const char* name;
    QStringList files;    // beside the history file
    const char* kept_as;  // "" for no note
  };
  // The newer of the two files is created first, so taking the last one created would pick the
  // wrong name. The -wal companion must not be named in the note either.
  const Case cases[] = {
      {"none", {}, ""},
      {"one, with its write-ahead file",
       {"history.sqlite3.corrupt-20260501-101010", "history.sqlite3.corrupt-20260501-101010-wal"},
       "history.sqlite3.corrupt-20260501-101010"},
      {"two: the newer one",
       {"history.sqlite3.corrupt-20260502-080000", "history.sqlite3.corrupt-20260430-235959"},
       "history.sqlite3.corrupt-20260502-080000"},
      {"another program's file", {"history.sqlite3.backup"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const QString& name : c.files) {
      // The files stay empty, since the name is all these cases vary. Each one is closed when the
      // QFile goes out of scope.
      QFile file(_folder.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    HistoryWindow window(_path, "2026-05-06", [](QWidget&) { return false; });
    auto* note = window.root()->findChild<QLabel*>(QStringLiteral("kept_aside"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->isVisibleTo(window.root()), *c.kept_as != 0);
    if (*c.kept_as) {
      EXPECT_EQ(note->text(), QString("The history file was found unreadable and kept as %1; a "
                                      "new history was started.")
                                  .arg(QLatin1String(c.kept_as)));
    }
    // The rows of the new file are shown as ever.
    EXPECT_EQ(_text(window.root(), "taken"), "2");
    // The folder is shared by all cases of this test, so a leftover would show up as a note in the
    // next one.
    for (const QString& name : c.files) QFile::remove(_folder.filePath(name));
  }
}

}  // namespace
}  // namespace kelvora
