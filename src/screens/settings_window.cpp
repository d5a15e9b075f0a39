// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings dialog. It reads the file when it opens and again, under the settings lock, at the
// moment it saves, so a snooze or any other key written meanwhile is kept.
#include "screens/settings_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <utility>

#include "log/categories.h"
#include "screens/buddies/registry.h"
#include "screens/eye_breaks_row.h"
#include "screens/settings_text.h"
#include "screens/theme/theme.h"
#include "screens/tips_page.h"
#include "screens/widgets/accessible_role.h"
#include "screens/widgets/label.h"
#include "screens/widgets/padded.h"
#include "screens/widgets/primary_button.h"
#include "screens/widgets/window_loop.h"
#include "settings/switches.h"

namespace kelvora {
namespace {

constexpr const char* STANDARD = "standard";
constexpr const char* POMODORO = "pomodoro";
constexpr int POMODORO_INTERVAL = 25;
constexpr int POMODORO_BREAK = 5;

struct ModeChoice {
  const char* value;
  const char* text;
  const char* hint;
};
constexpr ModeChoice MODES[] = {
    {STANDARD, QT_TRANSLATE_NOOP("SettingsWindow", "Standard"),
     QT_TRANSLATE_NOOP("SettingsWindow", "Custom interval")},
    {POMODORO, QT_TRANSLATE_NOOP("SettingsWindow", "Pomodoro"),
     QT_TRANSLATE_NOOP("SettingsWindow", "25 min work / 5 min break")},
};

struct SwitchChoice {
  const char* key;  // also the box's object name
  const char* text;
};
constexpr SwitchChoice SWITCHES[] = {
    {COUNT_TIME_AWAY, QT_TRANSLATE_NOOP("SettingsWindow", "Count time away as a break")},
    {WARN_BEFORE_BREAK, QT_TRANSLATE_NOOP("SettingsWindow", "Warn 30 seconds before a break")},
    {KEEP_HISTORY, QT_TRANSLATE_NOOP("SettingsWindow", "Keep a history of my breaks")},
    {HOLD_WHEN_BUSY,
     QT_TRANSLATE_NOOP("SettingsWindow", "Hold breaks during full-screen apps and Do Not Disturb")},
    {SOUND_AT_END, QT_TRANSLATE_NOOP("SettingsWindow", "Play a sound when a break ends")},
};

// What the work hours show before any are chosen.
constexpr std::array<bool, 7> OFFICE_DAYS = {true, true, true, true, true, false, false};

// A text setting as the radio groups hold it: null is "", another non-text its JSON form.
std::string text_value(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  return value.dump();
}

// What the minutes box for `key` first shows: a stored number as it is, else the default.
QString minutes_text(const Json& cfg, const char* key) {
  const Json value = field(cfg, key);
  return QString::fromStdString((value.is_number() ? value : setting_default(key)).dump());
}

// A minutes box with the range the table gives `key`.
StepBox* minutes_box(const char* key) {
  const SpinRange range = setting(key).spin;
  return new StepBox(range.low, range.high, range.step);
}

// `sheet` with %1, %2, ... replaced by `values`, in order.
QString fill_in(const char* sheet, std::initializer_list<const char*> values) {
  QString text = QString::fromLatin1(sheet);
  for (const char* value : values) text = text.arg(QLatin1String(value));
  return text;
}

// The radio buttons' look, which the check boxes share with square corners: white text, a Mist
// ring on Navy, and when selected a Slate fill with a white dot, as the classic toolkits draw it.
QString choice_style(const char* kind, const char* corner) {
  return fill_in(
      "%5 { color: %1; background: transparent; spacing: 8px; }"
      "%5::indicator { width: 12px; height: 12px; border-radius: %6; "
      "border: 2px solid %2; background: %3; }"
      "%5::indicator:checked { border-color: %1; background: qradialgradient("
      "cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 %1, stop: 0.38 %1, "
      "stop: 0.42 %4, stop: 1 %4); }",
      {theme::WHITE, theme::MIST, theme::NAVY, theme::SLATE, kind, corner});
}

QString box_style() {
  return fill_in(
      "QAbstractSpinBox { background: %1; color: %2; border: none; padding: 2px; "
      "selection-background-color: %3; selection-color: %2; }"
      "QAbstractSpinBox:disabled { color: %4; }"
      "QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { background: %1; "
      "border: none; width: 16px; }",
      {theme::SLATE, theme::WHITE, theme::NAVY, theme::MIST});
}

// The day toggles: Slate when off, Pink when chosen, Mist text while the choice is off.
QString day_style() {
  return fill_in(
      "QPushButton { background: %1; color: %2; border: none; padding: 4px 6px; }"
      "QPushButton:checked { background: %3; }"
      "QPushButton:disabled { color: %4; }"
      "QPushButton:checked:disabled { background: %5; }",
      {theme::SLATE, theme::WHITE, theme::PINK, theme::MIST, theme::DEEP_PINK});
}

QTime clock_time(int minutes) {
  return QTime(minutes / 60, minutes % 60);
}
int minutes_of(const QTime& time) {
  return time.hour() * 60 + time.minute();
}

QLabel* make_error_label(const char* name) {
  QLabel* label = make_label(QString(), theme::font(11), theme::PINK);
  label->setObjectName(QLatin1String(name));
  label->hide();
  return label;
}

void set_error(QLabel& label, const QString& text) {
  label.setText(text);
  label.setVisible(!text.isEmpty());
}

// The dialog's keys, as every dialog has them: Enter saves and Escape closes without saving. They
// reach the window from whichever control has the focus and leaves them alone.
class DialogKeys : public QObject {
 public:
  DialogKeys(QWidget& window, std::function<void()> on_enter)
      : QObject(&window), _window(window), _on_enter(std::move(on_enter)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        _on_enter();
        return true;
      case Qt::Key_Escape:
        _window.close();
        return true;
      default:
        return false;
    }
  }

 private:
  QWidget& _window;
  std::function<void()> _on_enter;
};

}  // namespace

void run_settings_window(std::function<void()> on_save) {
  SettingsWindow window(std::move(on_save));
  window.root()->show();
  run_until_closed(*window.root());
}

SettingsWindow::SettingsWindow(std::function<void()> on_save) : _on_save(std::move(on_save)) {
  _build(load_config());
  _on_mode_change();
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::_build(const Json& cfg) {
  _mode_var = text_value(cfg.value(MODE, Json(STANDARD)));
  _buddy_var = text_value(cfg.value(BUDDY, Json("cat")));

  _root = std::make_unique<QWidget>();
  _root->setObjectName(QStringLiteral("settings_root"));
  set_accessible_role(*_root, QAccessible::Dialog);
  _root->setWindowTitle(QCoreApplication::translate("SettingsWindow", "Kelvora — Settings"));
  // A fixed size offers nothing to maximise: without the hint the title bar shows no such
  // button, and the fixed size (minimum equal to maximum) tells the window manager the same.
  _root->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
  theme::set_colors(*_root, theme::WHITE, theme::NAVY);

  // Two pages in the one window, the settings and the tips, above the error line and the buttons
  // that both share. The window is exactly as large as its larger page, and stays so when an
  // error line appears.
  auto* outer = tight_layout<QVBoxLayout>(_root.get());
  outer->setSizeConstraint(QLayout::SetFixedSize);
  _pages = new QStackedWidget;
  outer->addWidget(_pages);
  auto* settings_page = new QWidget;
  settings_page->setObjectName(QStringLiteral("settings_page"));
  _pages->addWidget(settings_page);
  auto* grid = tight_layout<QGridLayout>(settings_page);

  grid->addWidget(padded(make_label(QCoreApplication::translate("SettingsWindow", "MODE"),
                                    theme::font(11, true), theme::PINK),
                         {24, 24, 24, 4}),
                  0, 0, Qt::AlignLeft);
  grid->addWidget(padded(_build_mode_frame(), {24, 0, 24, 8}), 1, 0, 1, 2, Qt::AlignLeft);
  grid->addWidget(padded(_build_custom_frame(cfg), {24, 4, 24, 4}), 2, 0, 1, 2, Qt::AlignLeft);
  // The switches, work hours and eye breaks stand in a column of their own, the sound's switch
  // under the break's length, and the long switch in a row below both sides, so the window fits a
  // small screen at a large scale in every language.
  _build_switches(cfg);
  grid->addWidget(padded(_switch_boxes[4], {24, 4, 24, 0}), 3, 0, 1, 2, Qt::AlignLeft);
  grid->addWidget(padded(make_label(QCoreApplication::translate("SettingsWindow", "BUDDY"),
                                    theme::font(11, true), theme::PINK),
                         {24, 12, 24, 4}),
                  4, 0, Qt::AlignLeft);
  grid->addWidget(padded(_build_buddy_frame(), {24, 0, 24, 0}), 5, 0, 1, 2, Qt::AlignLeft);
  grid->addWidget(padded(make_label(settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "BREAKS")),
                                    theme::font(11, true), theme::PINK),
                         {8, 24, 24, 4}),
                  0, 2, Qt::AlignLeft);
  auto* column = new QWidget;
  auto* stack = tight_layout<QVBoxLayout>(column);
  stack->setSpacing(4);
  stack->addWidget(_switch_boxes[0], 0, Qt::AlignLeft);
  stack->addWidget(_switch_boxes[1], 0, Qt::AlignLeft);
  stack->addWidget(_switch_boxes[2], 0, Qt::AlignLeft);
  stack->addWidget(padded(_build_work_hours(cfg), {0, 4, 0, 0}));
  _eye_breaks_row = new EyeBreaksRow(cfg, choice_style("QCheckBox", "3px"), box_style());
  stack->addWidget(padded(_eye_breaks_row, {0, 2, 0, 0}));
  grid->addWidget(padded(column, {8, 2, 24, 8}), 1, 2, 5, 1, Qt::AlignLeft | Qt::AlignTop);
  grid->addWidget(padded(_switch_boxes[3], {24, 4, 24, 0}), 6, 0, 1, 3, Qt::AlignLeft);

  _tips_page = new TipsPage(cfg);
  for (QCheckBox* box : _tips_page->findChildren<QCheckBox*>())
    box->setStyleSheet(choice_style("QCheckBox", "3px"));
  _pages->addWidget(_tips_page);

  _save_error = make_error_label("save_error");
  _save_error->setWordWrap(true);
  outer->addWidget(padded(_save_error, {24, 0, 24, 0}), 0, Qt::AlignLeft);

  auto* save = new PrimaryButton(QCoreApplication::translate("SettingsWindow", "Save settings"),
                                 {14, 20, 10});
  save->setObjectName(QStringLiteral("save_button"));
  QObject::connect(save, &QPushButton::clicked, [this] { _save(); });
  new DialogKeys(*_root, [this] { _save(); });
  // The other page, from the row of the save button: its own place, so neither page grows.
  auto* page_button = new QPushButton;
  page_button->setObjectName(QStringLiteral("page_button"));
  page_button->setFont(theme::font(12));
  page_button->setCursor(Qt::PointingHandCursor);
  page_button->setStyleSheet(
      fill_in("QPushButton { background: %1; color: %2; border: none; padding: 4px 12px; }",
              {theme::SLATE, theme::WHITE}));
  const auto show_page = [this, page_button](int page) {
    _pages->setCurrentIndex(page);
    page_button->setText(page == 0 ? settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "Tips…"))
                                   : settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "Back")));
  };
  show_page(0);
  QObject::connect(page_button, &QPushButton::clicked,
                   [this, show_page] { show_page(1 - _pages->currentIndex()); });

  auto* bottom = new QWidget;
  auto* bottom_grid = tight_layout<QGridLayout>(bottom);
  bottom_grid->addWidget(padded(save, {0, 16, 0, 20}, Qt::AlignHCenter), 0, 0, Qt::AlignHCenter);
  bottom_grid->addWidget(padded(page_button, {24, 16, 24, 20}), 0, 0,
                         Qt::AlignLeft | Qt::AlignVCenter);
  outer->addWidget(bottom);
  // Tab reads the left column, then the right one, then the rows below both.
  QWidget::setTabOrder(_break_box, _switch_boxes[4]);
  QWidget::setTabOrder(_work_to, _eye_breaks_row->check_box());
  QWidget::setTabOrder(_eye_breaks_row->check_box(), _eye_breaks_row->seconds_box());
  QWidget::setTabOrder(_eye_breaks_row->seconds_box(), _eye_breaks_row->every_box());
  QWidget::setTabOrder(_eye_breaks_row->every_box(), _switch_boxes[3]);
  QWidget::setTabOrder(_switch_boxes[3], save);
  QWidget::setTabOrder(save, page_button);
}

QWidget* SettingsWindow::_build_mode_frame() {
  auto* frame = new QWidget;
  auto* row = tight_layout<QHBoxLayout>(frame);
  _mode_group = new QButtonGroup(frame);
  // Space between the choices, none after the last: the column beside it keeps its own.
  row->setSpacing(20);
  for (const ModeChoice& mode : MODES) {
    auto* column = new QWidget;
    auto* stack = tight_layout<QVBoxLayout>(column);
    auto* radio = new QRadioButton(settings_text(mode.text));
    radio->setObjectName(QStringLiteral("mode_%1").arg(QLatin1String(mode.value)));
    radio->setFont(theme::font(14, true));
    radio->setStyleSheet(choice_style("QRadioButton", "8px"));
    radio->setChecked(_mode_var == mode.value);
    _mode_group->addButton(radio);
    const std::string value = mode.value;
    // Toggled rather than clicked: a screen reader's toggle action checks the button too.
    QObject::connect(radio, &QRadioButton::toggled, [this, value](bool checked) {
      if (!checked) return;
      _mode_var = value;
      _on_mode_change();
    });
    stack->addWidget(radio, 0, Qt::AlignLeft);
    QLabel* hint = make_label(settings_text(mode.hint), theme::font(11), theme::MIST);
    radio->setAccessibleDescription(hint->text());
    stack->addWidget(hint, 0, Qt::AlignLeft);
    row->addWidget(column);
  }
  return frame;
}

QWidget* SettingsWindow::_build_custom_frame(const Json& cfg) {
  _custom_frame = new QWidget;
  _custom_frame->setObjectName(QStringLiteral("custom_frame"));
  auto* grid = tight_layout<QGridLayout>(_custom_frame);

  _interval_label =
      make_label(QCoreApplication::translate("SettingsWindow", "Work interval (minutes)"),
                 theme::font(12), theme::SILVER);
  _break_label =
      make_label(QCoreApplication::translate("SettingsWindow", "Break duration (minutes)"),
                 theme::font(12), theme::SILVER);
  // Greyed to Mist while Pomodoro holds the values.
  for (QLabel* label : {_interval_label, _break_label}) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(theme::MIST));
    label->setPalette(palette);
  }

  _interval_box = minutes_box(INTERVAL);
  _interval_box->setObjectName(QStringLiteral("interval_box"));
  _interval_box->set_text(minutes_text(cfg, INTERVAL));
  _break_box = minutes_box(BREAK_DURATION);
  _break_box->setObjectName(QStringLiteral("break_box"));
  _break_box->set_text(minutes_text(cfg, BREAK_DURATION));
  // Named by their labels, for a screen reader and for the labels' mnemonic.
  for (const auto& [label, box] :
       {std::pair{_interval_label, _interval_box}, std::pair{_break_label, _break_box}}) {
    label->setBuddy(box);
    box->setAccessibleName(label->text());
  }
  for (StepBox* box : {_interval_box, _break_box}) {
    box->setFont(theme::font(14));
    box->setStyleSheet(box_style());
    box->set_arrow_colors(QColor(theme::WHITE), QColor(theme::MIST));
  }

  _interval_error = make_error_label("interval_error");
  _break_error = make_error_label("break_error");

  grid->addWidget(padded(_interval_label, {0, 0, 0, 0}), 0, 0, Qt::AlignLeft);
  grid->addWidget(padded(_interval_box, {12, 0, 0, 0}), 0, 1, Qt::AlignHCenter);
  grid->addWidget(padded(_interval_error, {12, 0, 0, 0}), 0, 2, Qt::AlignLeft);
  grid->addWidget(padded(_break_label, {0, 8, 0, 0}), 1, 0, Qt::AlignLeft);
  grid->addWidget(padded(_break_box, {12, 8, 0, 0}), 1, 1, Qt::AlignHCenter);
  grid->addWidget(padded(_break_error, {12, 8, 0, 0}), 1, 2, Qt::AlignLeft);
  return _custom_frame;
}

QWidget* SettingsWindow::_build_buddy_frame() {
  auto* frame = new QWidget;
  auto* row = tight_layout<QHBoxLayout>(frame);
  _buddy_group = new QButtonGroup(frame);
  for (const std::string_view id : BUDDIES) {
    auto* radio = new QRadioButton(QString::fromStdString(buddy_label(id)));
    radio->setObjectName(QStringLiteral("buddy_%1").arg(QLatin1String(id.data(), id.size())));
    radio->setFont(theme::with_emoji(theme::font(14)));
    radio->setStyleSheet(choice_style("QRadioButton", "8px"));
    radio->setChecked(_buddy_var == id);
    _buddy_group->addButton(radio);
    const std::string value(id);
    QObject::connect(radio, &QRadioButton::toggled, [this, value](bool checked) {
      if (checked) _buddy_var = value;
    });
    row->addWidget(padded(radio, {0, 0, 18, 0}));
  }
  return frame;
}

void SettingsWindow::_build_switches(const Json& cfg) {
  for (std::size_t i = 0; i < std::size(SWITCHES); ++i) {
    std::string warning;
    const bool on = switch_on(cfg, SWITCHES[i].key, &warning);
    if (!warning.empty()) qCWarning(log_settings, "%s", warning.c_str());
    auto* box = new QCheckBox(settings_text(SWITCHES[i].text));
    box->setObjectName(QLatin1String(SWITCHES[i].key));
    box->setFont(theme::font(14));
    box->setStyleSheet(choice_style("QCheckBox", "3px"));
    box->setChecked(on);
    _switch_boxes[i] = box;
  }
}

QWidget* SettingsWindow::_build_work_hours(const Json& cfg) {
  std::string warning;
  const std::optional<WorkHours> stored = read_work_hours(cfg, &warning);
  if (!warning.empty()) qCWarning(log_settings, "%s", warning.c_str());
  WorkHours hours = stored.value_or(WorkHours{});
  if (!stored) {
    hours.days = OFFICE_DAYS;
    hours.on = false;
  }

  auto* frame = new QWidget;
  auto* stack = tight_layout<QVBoxLayout>(frame);
  stack->setSpacing(6);
  _work_hours_box =
      new QCheckBox(settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "Only during work hours")));
  _work_hours_box->setObjectName(QLatin1String(WORK_HOURS));
  _work_hours_box->setFont(theme::font(14));
  _work_hours_box->setStyleSheet(choice_style("QCheckBox", "3px"));
  _work_hours_box->setChecked(hours.on);
  QObject::connect(_work_hours_box, &QCheckBox::toggled, [this] { _on_work_hours_toggled(); });
  stack->addWidget(_work_hours_box, 0, Qt::AlignLeft);

  auto* days = new QWidget;
  auto* day_row = tight_layout<QHBoxLayout>(days, {20, 0, 0, 0});
  day_row->setSpacing(4);
  const QLocale locale;
  for (std::size_t i = 0; i < _day_buttons.size(); ++i) {
    auto* day = new QPushButton(locale.dayName(static_cast<int>(i) + 1, QLocale::ShortFormat));
    day->setObjectName(QStringLiteral("day_%1").arg(QLatin1String(WORK_DAYS[i])));
    day->setToolTip(locale.dayName(static_cast<int>(i) + 1));
    day->setCheckable(true);
    day->setChecked(hours.days[i]);
    day->setFont(theme::font(11));
    day->setStyleSheet(day_style());
    day->setCursor(Qt::PointingHandCursor);
    day_row->addWidget(day);
    _day_buttons[i] = day;
  }
  stack->addWidget(days, 0, Qt::AlignLeft);

  auto* times = new QWidget;
  auto* time_row = tight_layout<QHBoxLayout>(times, {20, 0, 0, 0});
  time_row->setSpacing(8);
  const auto time_edit = [](const char* name, int minutes) {
    auto* edit = new QTimeEdit(clock_time(minutes));
    edit->setObjectName(QLatin1String(name));
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    edit->setFont(theme::font(14));
    edit->setStyleSheet(box_style());
    return edit;
  };
  _work_from = time_edit("work_from", hours.from);
  _work_to = time_edit("work_to", hours.to);
  // A screen reader reads the boxes without the short labels beside them.
  _work_from->setAccessibleName(
      settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "Work hours from")));
  _work_to->setAccessibleName(settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "Work hours to")));
  time_row->addWidget(make_label(settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "from")),
                                 theme::font(12), theme::SILVER));
  time_row->addWidget(_work_from);
  time_row->addWidget(make_label(settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "to")),
                                 theme::font(12), theme::SILVER));
  time_row->addWidget(_work_to);
  stack->addWidget(times, 0, Qt::AlignLeft);

  _work_hours_error = make_error_label("work_hours_error");
  stack->addWidget(padded(_work_hours_error, {20, 0, 0, 0}), 0, Qt::AlignLeft);
  _on_work_hours_toggled();
  return frame;
}

void SettingsWindow::_on_work_hours_toggled() {
  const bool on = _work_hours_box->isChecked();
  for (QPushButton* day : _day_buttons) day->setEnabled(on);
  _work_from->setEnabled(on);
  _work_to->setEnabled(on);
  if (!on) set_error(*_work_hours_error, {});
}

WorkHours SettingsWindow::_shown_work_hours() const {
  WorkHours hours;
  for (std::size_t i = 0; i < _day_buttons.size(); ++i)
    hours.days[i] = _day_buttons[i]->isChecked();
  hours.from = minutes_of(_work_from->time());
  hours.to = minutes_of(_work_to->time());
  hours.on = _work_hours_box->isChecked();
  return hours;
}

void SettingsWindow::_on_mode_change() {
  const bool pomodoro = _mode_var == POMODORO;
  if (pomodoro) {
    _interval_box->set_text(QString::number(POMODORO_INTERVAL));
    _break_box->set_text(QString::number(POMODORO_BREAK));
    set_error(*_interval_error, {});
    set_error(*_break_error, {});
  }
  for (QWidget* widget :
       std::initializer_list<QWidget*>{_interval_label, _break_label, _interval_box, _break_box}) {
    widget->setEnabled(!pomodoro);
  }
}

std::optional<std::int64_t> SettingsWindow::_checked_minutes(StepBox& box, QLabel& error) {
  const std::optional<std::int64_t> value = box.whole_value();
  const bool usable = value && *value >= 1;
  set_error(error, usable ? QString()
                          : QCoreApplication::translate(
                                "SettingsWindow", "Enter a whole number of minutes, 1 or more"));
  return usable ? value : std::nullopt;
}

void SettingsWindow::_show_save_error(const QString& message) {
  // Wrapped to the width of the rest of the window, so a long path does not stretch the dialog.
  set_error(*_save_error, {});
  _save_error->setFixedWidth(std::max(200, _root->layout()->sizeHint().width() - 48));
  set_error(*_save_error, message);
}

void SettingsWindow::_save() {
  // Both boxes are checked before anything is written, so each wrong one is marked at once.
  const std::optional<std::int64_t> interval = _checked_minutes(*_interval_box, *_interval_error);
  const std::optional<std::int64_t> break_minutes = _checked_minutes(*_break_box, *_break_error);
  const WorkHours hours = _shown_work_hours();
  const bool no_day = hours.on && hours.days == std::array<bool, 7>{};
  set_error(*_work_hours_error,
            no_day ? settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "Choose at least one day"))
                   : QString());
  const std::optional<EyeBreaks> eye = _eye_breaks_row->shown();
  if (!interval || !break_minutes || no_day || !eye) return;
  try {
    update_config([&](Json& record) {
      record[MODE] = _mode_var;
      record[INTERVAL] = *interval;
      record[BREAK_DURATION] = *break_minutes;
      record[BUDDY] = _buddy_var;
      // A switch still at its default stays out of a file that never held it.
      for (std::size_t i = 0; i < std::size(SWITCHES); ++i) {
        const bool on = _switch_boxes[i]->isChecked();
        if (record.contains(SWITCHES[i].key) || on != setting_default(SWITCHES[i].key))
          record[SWITCHES[i].key] = on;
      }
      // Hours are written once chosen; turned off, chosen hours are kept for next time.
      if (hours.on || read_work_hours(record)) record[WORK_HOURS] = work_hours_json(hours);
      _tips_page->write_to(record);
      // Eye breaks likewise: written once turned on, kept when turned off.
      if (eye->on || !field(record, EYE_BREAKS).is_null())
        record[EYE_BREAKS] = eye_breaks_json(*eye);
      return true;
    });
  } catch (const ConfigWriteError& e) {
    _show_save_error(
        QCoreApplication::translate("SettingsWindow", "Could not save the settings: %1")
            .arg(QString::fromUtf8(e.what())));
    return;
  }
  set_error(*_save_error, {});
  if (_on_save) _on_save();
  _root->close();
}

}  // namespace kelvora
