// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The History window: one read of the file when it opens (and after a clear), drawn in the
// screens' palette and type; every number is also in the accessible names for screen readers.
#include "screens/history_window/history_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "history/recorder/history_path.h"
#include "history/store.h"
#include "log/categories.h"
#include "screens/theme/theme.h"
#include "screens/widgets/label.h"
#include "screens/widgets/padded.h"
#include "screens/widgets/primary_button.h"
#include "screens/widgets/window_loop.h"

namespace kelvora {
namespace {

// `value` is a plain function pointer, so the lambdas in the table below cannot capture anything;
// each works from the day it is given.
struct Tile {
  const char* name;  // also the object name
  const char* caption;
  QString (*value)(const DaySummary&);
};
// The order here is the order on screen, left to right: build_numbers gives each entry the next
// grid column. Captions are only marked for translation here and are looked up when the window is
// built.
const Tile TODAY_TILES[] = {
    {"taken", QT_TRANSLATE_NOOP("HistoryWindow", "Breaks taken"),
     [](const DaySummary& d) { return QLocale().toString(d.taken); }},
    {"skipped", QT_TRANSLATE_NOOP("HistoryWindow", "Skipped"),
     [](const DaySummary& d) { return QLocale().toString(d.skipped); }},
    {"snoozed", QT_TRANSLATE_NOOP("HistoryWindow", "Snoozed"),
     [](const DaySummary& d) { return QLocale().toString(d.snoozed); }},
    {"away", QT_TRANSLATE_NOOP("HistoryWindow", "Time away"),
     [](const DaySummary& d) { return format_duration(d.away_seconds); }},
    {"work", QT_TRANSLATE_NOOP("HistoryWindow", "Time at the computer"),
     [](const DaySummary& d) { return format_duration(d.work_seconds); }},
    {"longest", QT_TRANSLATE_NOOP("HistoryWindow", "Longest stretch without a break"),
     [](const DaySummary& d) { return format_duration(d.longest_seconds); }},
};

// These names, too, are stored in English and go through text() in build_chart, which puts them in
// the legend.
const char* const TAKEN_SERIES = QT_TRANSLATE_NOOP("HistoryWindow", "Breaks taken");
const char* const MISSED_SERIES = QT_TRANSLATE_NOOP("HistoryWindow", "Skipped or snoozed");
const char* const WORK_SERIES = QT_TRANSLATE_NOOP("HistoryWindow", "Hours at the computer");

// The window's texts in the user's language.
QString text(const char* english) {
  // The context must stay the same as the one in the QT_TRANSLATE_NOOP marks, or the lookup finds
  // nothing and the English text is shown.
  return QCoreApplication::translate("HistoryWindow", english);
}

QDate date_of(const std::string& day) {
  // A day that is not an ISO date gives an invalid QDate, not an error.
  return QDate::fromString(QString::fromStdString(day), Qt::ISODate);
}
QDate date_of(const DaySummary& day) {
  return date_of(day.day);
}

// Returns a widget without a parent; the layout it is added to takes it over. It holds values as
// they were when built, so _refresh makes a new one after the days change.
QWidget* build_numbers(const DaySummary& today) {
  auto* frame = new QWidget;
  frame->setObjectName(QStringLiteral("today"));
  theme::set_colors(*frame, theme::WHITE, theme::NAVY);
  auto* grid = tight_layout<QGridLayout>(frame);
  int column = 0;
  for (const Tile& tile : TODAY_TILES) {
    const QString value = tile.value(today);
    QLabel* number = make_label(value, theme::font(20, true), theme::WHITE);
    number->setObjectName(QLatin1String(tile.name));
    QLabel* caption = make_label(text(tile.caption), theme::font(11), theme::SILVER);
    caption->setWordWrap(true);
    // With word wrap, the fixed width makes a long caption run over several lines instead of
    // widening its column.
    caption->setFixedWidth(120);
    // A screen reader reads the pair as one: "Breaks taken: 3".
    number->setAccessibleName(
        text(QT_TRANSLATE_NOOP("HistoryWindow", "%1: %2")).arg(text(tile.caption), value));
    caption->setAccessibleName(number->accessibleName());
    // Numbers sit at the bottom of row 0 and captions at the top of row 1, so each pair stays
    // together even when captions wrap to different heights.
    grid->addWidget(padded(number, {0, 0, 16, 2}), 0, column, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(padded(caption, {0, 0, 16, 0}), 1, column, Qt::AlignLeft | Qt::AlignTop);
    ++column;
  }
  return frame;
}

void style_axis(QAbstractAxis& axis) {
  axis.setLabelsFont(theme::font(10));
  axis.setLabelsColor(QColor(theme::SILVER));
  axis.setLinePenColor(QColor(theme::SLATE));
  axis.setGridLineColor(QColor(theme::SLATE));
  // The charts shorten a label to "…" well before it runs out of room; ours are short.
  axis.setTruncateLabels(false);
}

// The chart's numbers as text, one day a line, for whoever cannot see the bars.
QString describe(const std::vector<DaySummary>& days) {
  const QLocale locale;
  QStringList lines;
  // The four values go into one arg() call, which fills all the places at once; chained calls
  // would also replace a "%1" that came in with an earlier value. The date pattern is translated
  // as well, so a language can put the month first.
  for (const DaySummary& day : days)
    lines << text(QT_TRANSLATE_NOOP(
                      "HistoryWindow",
                      "%1: %2 breaks taken, %3 skipped or snoozed, %4 at the computer"))
                 .arg(locale.toString(date_of(day),
                                      text(QT_TRANSLATE_NOOP("HistoryWindow", "ddd d MMM"))),
                      locale.toString(day.taken), locale.toString(day.skipped + day.snoozed),
                      format_duration(day.work_seconds));
  return lines.join('\n');
}

// Draws breaks as bars against the left axis and hours as a line against the right one, over
// shared days. Ownership passes up step by step: the bar series takes the sets, the chart takes
// the series and axes, and the view takes the chart. The caller must give the returned view a
// parent.
QWidget* build_chart(const std::vector<DaySummary>& days) {
  auto* taken = new QBarSet(text(TAKEN_SERIES));
  taken->setColor(QColor(theme::PINK));
  taken->setBorderColor(QColor(theme::PINK));
  auto* missed = new QBarSet(text(MISSED_SERIES));
  missed->setColor(QColor(theme::MIST));
  missed->setBorderColor(QColor(theme::MIST));
  auto* work = new QLineSeries;
  work->setName(text(WORK_SERIES));
  work->setPen(QPen(QColor(theme::SUN), 3));
  work->setPointsVisible(true);
  const QLocale locale;
  QStringList labels;
  // Starting both maxima at 1 keeps the axes from collapsing to an empty range when there is no
  // history: breaks then start from 0 to 2 and hours from 0 to 1.
  int most_breaks = 1;
  double most_hours = 1;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const DaySummary& day = days[i];
    *taken << day.taken;
    *missed << day.skipped + day.snoozed;
    const double hours = static_cast<double>(day.work_seconds) / 3600.0;
    // The x value is the day's index because a category axis centres category i on i, which puts
    // each point in the middle of that day's bars. 5400 seconds on the third day becomes the point
    // (2, 1.5).
    work->append(static_cast<double>(i), hours);
    labels << locale.toString(date_of(day), text(QT_TRANSLATE_NOOP("HistoryWindow", "d MMM")));
    // The two bars of a day stand side by side, not stacked, so the taller one counts and not
    // their sum: 5 taken, 2 skipped and 1 snoozed give 5, not 8.
    most_breaks = std::max({most_breaks, day.taken, day.skipped + day.snoozed});
    most_hours = std::max(most_hours, hours);
  }
  auto* bars = new QBarSeries;
  bars->append(taken);
  bars->append(missed);

  auto* chart = new QChart;
  chart->setBackgroundBrush(QColor(theme::NAVY));
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(0, 4, 0, 0));
  chart->addSeries(bars);
  chart->addSeries(work);
  auto* days_axis = new QBarCategoryAxis;
  days_axis->append(labels);
  days_axis->setGridLineVisible(false);
  auto* breaks_axis = new QValueAxis;
  // One more than the tallest bar leaves room above it. The range has to be set before
  // applyNiceNumbers, which works from the current range and may widen it.
  breaks_axis->setRange(0, most_breaks + 1);
  breaks_axis->setLabelFormat(QStringLiteral("%d"));
  breaks_axis->applyNiceNumbers();  // whole, evenly spaced ticks
  auto* hours_axis = new QValueAxis;
  // Rounded up to a whole hour, so a longest day of 7.25 hours gives a range of 0 to 8 before the
  // ticks are evened out.
  hours_axis->setRange(0, std::ceil(most_hours));
  // The charts print their labels with printf, so only the unit after the number is translated.
  hours_axis->setLabelFormat(
      QStringLiteral("%.0f ") +
      text(QT_TRANSLATE_NOOP("HistoryWindow", "h")).replace('%', QStringLiteral("%%")));
  hours_axis->applyNiceNumbers();
  // Only the breaks axis keeps its grid lines; a second set at the hours' spacing would cross the
  // first.
  hours_axis->setGridLineVisible(false);
  for (QAbstractAxis* axis :
       std::initializer_list<QAbstractAxis*>{days_axis, breaks_axis, hours_axis})
    style_axis(*axis);
  // attachAxis works only when the series and the axis already belong to the same chart, so the
  // addSeries and addAxis calls must stay ahead of the attachAxis calls.
  chart->addAxis(days_axis, Qt::AlignBottom);
  chart->addAxis(breaks_axis, Qt::AlignLeft);
  chart->addAxis(hours_axis, Qt::AlignRight);
  bars->attachAxis(days_axis);
  bars->attachAxis(breaks_axis);
  work->attachAxis(days_axis);
  work->attachAxis(hours_axis);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setFont(theme::font(11));
  chart->legend()->setLabelColor(QColor(theme::SILVER));

  auto* view = new QChartView(chart);
  view->setObjectName(QStringLiteral("chart"));
  view->setRenderHint(QPainter::Antialiasing);
  view->setBackgroundBrush(QColor(theme::NAVY));
  view->setFrameShape(QFrame::NoFrame);
  view->setFixedSize(820, 220);
  view->setAccessibleName(text(QT_TRANSLATE_NOOP("HistoryWindow", "The last %1 days"))
                              .arg(locale.toString(days.size())));
  view->setAccessibleDescription(describe(days));
  return view;
}

// The newest copy of a damaged history file that a writer moved aside, by its file name; they
// stay until the user removes them.
QString kept_aside_name(const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  // Names are sorted in ascending order and the last is taken, so the suffix after ".corrupt-"
  // must sort in order of time for that to be the newest.
  QStringList aside = file.dir().entryList({file.fileName() + QStringLiteral(".corrupt-*")},
                                           QDir::Files, QDir::Name);
  // SQLite's side files match the pattern too, and "x.corrupt-1-wal" sorts after "x.corrupt-1", so
  // without this step a side file could be named in place of the database.
  aside.removeIf([](const QString& name) {
    return name.endsWith(QLatin1String("-wal")) || name.endsWith(QLatin1String("-shm"));
  });
  return aside.isEmpty() ? QString() : aside.last();
}

bool ask_to_clear(QWidget& parent) {
  QMessageBox box(
      QMessageBox::Warning, text(QT_TRANSLATE_NOOP("HistoryWindow", "Clear history")),
      text(QT_TRANSLATE_NOOP("HistoryWindow",
                             "Clear the whole history of breaks? This cannot be undone.")),
      QMessageBox::NoButton, &parent);
  QPushButton* clear = box.addButton(text(QT_TRANSLATE_NOOP("HistoryWindow", "Clear history")),
                                     QMessageBox::DestructiveRole);
  // Cancel is the default, so pressing Enter straight away clears nothing. Closing the dialog or
  // pressing Escape also counts as a no, since only a click on `clear` returns true.
  box.setDefaultButton(box.addButton(QMessageBox::Cancel));
  box.exec();
  return box.clickedButton() == clear;
}

}  // namespace

QString format_duration(std::int64_t seconds) {
  // Negative input counts as 0. Seconds are dropped once, before the split into hours: 3599 gives
  // "59 min", and 3930 gives 65 minutes, shown as "1 h 05 min".
  const std::int64_t minutes = std::max<std::int64_t>(seconds, 0) / 60;
  const QLocale locale;
  if (minutes < 60)
    return text(QT_TRANSLATE_NOOP("HistoryWindow", "%1 min")).arg(locale.toString(minutes));
  // The minutes are padded with the locale's own zero, so the padding matches the digits beside
  // it.
  return text(QT_TRANSLATE_NOOP("HistoryWindow", "%1 h %2 min"))
      .arg(locale.toString(minutes / 60),
           locale.toString(minutes % 60).rightJustified(2, locale.zeroDigit().front()));
}

void run_history_window() {
  // The day is fixed when the window opens; a window left open past midnight keeps showing that
  // day as today, also after a clear.
  HistoryWindow window(history_path(), local_day(stamp_now()));
  window.root()->show();
  run_until_closed(*window.root());
}

HistoryWindow::HistoryWindow(std::string path, std::string today, Confirm confirm)
    : _path(std::move(path)),
      _today(std::move(today)),
      _confirm(confirm ? std::move(confirm) : ask_to_clear) {
  // _load must come first: _build reads the days, the read result and the kept-aside name that it
  // sets.
  _load();
  _build();
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::_load() {
  // Today is one of the days, hence 1 - 14 = -13: for 2025-03-14 the range starts on 2025-03-01.
  const std::string first =
      date_of(_today).addDays(1 - HISTORY_CHART_DAYS).toString(Qt::ISODate).toStdString();
  std::string error;
  const auto rows = HistoryStore(_path).read(&error, first, _today);
  // A failed read is summarised as if there were no rows, so the window can still be drawn, with
  // _read_failed telling the two cases apart. The result must hold at least today, because _build,
  // _refresh and _show_eye_breaks call back() on it.
  _days = summarize_days(_today, HISTORY_CHART_DAYS, rows.value_or(std::vector<HistoryEvent>{}));
  if (!rows) qCWarning(log_history, "%s", error.c_str());
  _read_failed = !rows;
  _kept_aside = kept_aside_name(_path);
}

// An empty text hides the line, which is how a later success removes an old message. The parameter
// hides the text() helper here, so callers pass words that are already translated.
void HistoryWindow::_show_error(const QString& text) {
  _error->setText(text);
  _error->setVisible(!text.isEmpty());
}

void HistoryWindow::_build() {
  // _root owns the whole widget tree; the raw pointers kept in the members point into it and must
  // not be used after it is gone.
  _root = std::make_unique<QWidget>();
  _root->setObjectName(QStringLiteral("history_root"));
  _root->setWindowTitle(text(QT_TRANSLATE_NOOP("HistoryWindow", "Kelvora — History")));
  theme::set_colors(*_root, theme::WHITE, theme::NAVY);
  auto* column = tight_layout<QVBoxLayout>(_root.get(), {24, 12, 24, 12});
  // The window always takes the size its layout asks for, so the user cannot resize it, and it
  // grows or shrinks when the error line appears or goes.
  column->setSizeConstraint(QLayout::SetFixedSize);
  const auto heading = [](const char* english) {
    return make_label(text(english), theme::font(11, true), theme::PINK);
  };
  // Eye breaks stand beside the heading, apart from the long breaks' numbers below it.
  auto* today = new QWidget;
  auto* today_row = tight_layout<QHBoxLayout>(today);
  today_row->addWidget(heading(QT_TRANSLATE_NOOP("HistoryWindow", "TODAY")));
  today_row->addStretch();
  _eye_breaks = make_label(QString(), theme::font(11), theme::SILVER);
  _eye_breaks->setObjectName(QStringLiteral("eye_breaks"));
  today_row->addWidget(_eye_breaks);
  column->addWidget(padded(today, {0, 0, 0, 8}));
  _show_eye_breaks();
  // _numbers keeps what padded() returned, the widget that is in the column itself, because
  // replaceWidget in _refresh has to find it there.
  _numbers = padded(build_numbers(_days.back()), {0, 0, 0, 12});
  column->addWidget(_numbers);
  column->addWidget(
      padded(heading(QT_TRANSLATE_NOOP("HistoryWindow", "LAST 14 DAYS")), {0, 0, 0, 4}));
  _chart = build_chart(_days);
  column->addWidget(_chart);
  _error = make_label(QString(), theme::font(11), theme::PINK);
  _error->setObjectName(QStringLiteral("read_error"));
  column->addWidget(_error);
  _show_error(_read_failed
                  ? text(QT_TRANSLATE_NOOP("HistoryWindow", "The history could not be read."))
                  : QString());
  auto* aside = make_label(
      text(QT_TRANSLATE_NOOP("HistoryWindow",
                             "The history file was found unreadable and kept as %1; a new "
                             "history was started."))
          .arg(_kept_aside),
      theme::font(11), theme::SILVER);
  aside->setObjectName(QStringLiteral("kept_aside"));
  aside->setWordWrap(true);
  aside->setFixedWidth(820);
  aside->setVisible(!_kept_aside.isEmpty());
  column->addWidget(aside);

  auto* clear_button =
      new PrimaryButton(text(QT_TRANSLATE_NOOP("HistoryWindow", "Clear history…")), {13, 16, 8});
  clear_button->setObjectName(QStringLiteral("clear_button"));
  // Capturing `this` is sound because the button lives in _root, which this object owns, so the
  // connection ends with the button.
  QObject::connect(clear_button, &QPushButton::clicked, [this] { clear(); });
  column->addWidget(padded(clear_button, {0, 10, 0, 0}, Qt::AlignRight), 0, Qt::AlignRight);
}

void HistoryWindow::_show_eye_breaks() {
  const DaySummary& today = _days.back();
  _eye_breaks->setText(
      text(QT_TRANSLATE_NOOP("HistoryWindow", "Eye breaks: %1 taken, %2 skipped"))
          .arg(QLocale().toString(today.eye_taken), QLocale().toString(today.eye_skipped)));
  // After a clear that leaves no eye breaks both counts are 0, and the label disappears.
  _eye_breaks->setVisible(today.eye_taken + today.eye_skipped > 0);
}

// Swaps in new numbers and a new chart at the same places in the column; the other widgets stay,
// and the eye-break label is updated in place. _days must already be reloaded.
void HistoryWindow::_refresh() {
  QLayout* column = _root->layout();
  QWidget* numbers = padded(build_numbers(_days.back()), {0, 0, 0, 12});
  QWidget* chart = build_chart(_days);
  // replaceWidget hands back the layout item that held the old widget, and the caller has to
  // delete it. The old widget itself remains a child of the window, so it is deleted separately
  // below.
  delete column->replaceWidget(_numbers, numbers);
  delete column->replaceWidget(_chart, chart);
  delete _numbers;
  delete _chart;
  _numbers = numbers;
  _chart = chart;
  _show_eye_breaks();
}

void HistoryWindow::clear() {
  if (!_confirm(*_root)) return;
  std::string error;
  // When this fails, the days and the drawing are left as they were and only the message changes.
  if (!HistoryStore(_path).clear(&error)) {
    qCWarning(log_history, "%s", error.c_str());
    _show_error(text(QT_TRANSLATE_NOOP("HistoryWindow", "The history could not be cleared.")));
    return;
  }
  // The file is read again instead of assuming it is empty, so the window shows what it holds now,
  // and a failure of that read is reported below.
  _load();
  _refresh();
  _show_error(_read_failed
                  ? text(QT_TRANSLATE_NOOP("HistoryWindow", "The history could not be read."))
                  : QString());
}

}  // namespace kelvora
