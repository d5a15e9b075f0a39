// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The first-run buddy picker: full screen, three figures side by side, one button each. It runs
// in the tray process itself and is gone before the timer and the front-end start.
#include "screens/onboarding.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "screens/buddies/canvas.h"
#include "screens/buddies/description.h"
#include "screens/buddies/registry.h"
#include "screens/theme/theme.h"
#include "screens/widgets/accessible_role.h"
#include "screens/widgets/focus_mark.h"
#include "screens/widgets/label.h"
#include "screens/widgets/padded.h"
#include "screens/widgets/primary_button.h"
#include "screens/widgets/window_loop.h"
#include "settings/setting_keys.h"

namespace kelvora {
namespace {

constexpr int CANVAS_WIDTH = 240;
constexpr int CANVAS_HEIGHT = 320;
constexpr int FIGURE_CX = 120;
constexpr int FIGURE_CY = 200;

// Every text of the picker stands centred, the wrapped error line included.
QLabel* centred_label(const QString& text, int points, bool bold, const char* color) {
  QLabel* label = make_label(text, theme::font(points, bold), color);
  label->setAlignment(Qt::AlignHCenter);
  return label;
}

// The picker's keys: the arrows move between the buddies' buttons, the first arrow landing on the
// first buddy, and Enter presses the one that has the focus.
class PickerKeys : public QObject {
 public:
  PickerKeys(QWidget& window, std::vector<QPushButton*> buttons)
      : QObject(&window), _buttons(std::move(buttons)) {
    window.installEventFilter(this);
    for (QPushButton* button : _buttons) button->installEventFilter(this);
  }

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto focused = std::find(_buttons.begin(), _buttons.end(), QApplication::focusWidget());
    const int at = focused == _buttons.end() ? -1 : static_cast<int>(focused - _buttons.begin());
    const int last = static_cast<int>(_buttons.size()) - 1;
    switch (key->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up:
        _buttons[static_cast<std::size_t>(std::max(0, at - 1))]->setFocus(Qt::TabFocusReason);
        return true;
      case Qt::Key_Right:
      case Qt::Key_Down:
        _buttons[static_cast<std::size_t>(std::min(last, at + 1))]->setFocus(Qt::TabFocusReason);
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (at >= 0) _buttons[static_cast<std::size_t>(at)]->click();
        return true;
      default:
        return false;
    }
  }

 private:
  std::vector<QPushButton*> _buttons;
};

}  // namespace

BuddyPicker::BuddyPicker() {
  _window = std::make_unique<QWidget>();
  _window->setObjectName(QStringLiteral("picker_root"));
  set_accessible_role(*_window, QAccessible::Window);
  _window->setWindowTitle(QGuiApplication::applicationDisplayName());
  theme::set_colors(*_window, theme::WHITE, theme::NAVY);
  // On the primary screen itself, whose corner need not be 0,0 when there are several.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    _window->setScreen(screen);
    _window->setGeometry(screen->geometry());
  }

  auto* stack = tight_layout<QVBoxLayout>(_window.get());
  // The window keeps the screen's size even on a screen too small for the three columns.
  stack->setSizeConstraint(QLayout::SetNoConstraint);
  stack->addWidget(
      padded(centred_label(QCoreApplication::translate("BuddyPicker", "Pick your break buddy."), 42,
                           true, theme::PINK),
             {0, 60, 0, 8}, Qt::AlignHCenter),
      0, Qt::AlignHCenter);
  stack->addWidget(
      padded(centred_label(QCoreApplication::translate(
                               "BuddyPicker",
                               "They'll show up every hour to make sure you actually stretch."),
                           18, false, theme::SILVER),
             {0, 0, 0, 40}, Qt::AlignHCenter),
      0, Qt::AlignHCenter);

  auto* row = new QWidget;
  auto* columns = tight_layout<QHBoxLayout>(row);
  std::vector<QPushButton*> buttons;
  for (const std::string_view b : BUDDIES) {
    QWidget* column = _build_column(b);
    buttons.push_back(column->findChild<QPushButton*>());
    columns->addWidget(column);
  }
  stack->addWidget(row, 0, Qt::AlignHCenter);
  new PickerKeys(*_window, std::move(buttons));
  // The window itself holds the focus, so no button shows a focus mark until a key is used.
  _window->setFocus();

  _error = centred_label(QString(), 14, false, theme::PINK);
  _error->setObjectName(QStringLiteral("pick_error"));
  _error->setWordWrap(true);
  _error->setFixedWidth(3 * (CANVAS_WIDTH + 80));
  _error->hide();
  stack->addWidget(padded(_error, {0, 24, 0, 0}, Qt::AlignHCenter), 0, Qt::AlignHCenter);
  stack->addStretch(1);
}

BuddyPicker::~BuddyPicker() = default;

QWidget* BuddyPicker::_build_column(std::string_view b) {
  const QString id = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
  auto* column = new QWidget;
  column->setObjectName(QStringLiteral("column_%1").arg(id));
  column->setCursor(Qt::PointingHandCursor);
  auto* stack = tight_layout<QVBoxLayout>(column, {40, 0, 40, 0});

  auto* canvas = new Canvas(CANVAS_WIDTH, CANVAS_HEIGHT);
  canvas->setObjectName(QStringLiteral("canvas_%1").arg(id));
  if (const DrawFn draw = draw_fn(b)) draw(*canvas, FIGURE_CX, FIGURE_CY);
  set_accessible_role(*canvas, QAccessible::Graphic);
  canvas->setAccessibleName(buddy_description(b));
  stack->addWidget(canvas, 0, Qt::AlignHCenter);

  QLabel* name = centred_label(QString::fromStdString(buddy_label(b)), 20, true, theme::WHITE);
  name->setFont(theme::with_emoji(name->font()));
  stack->addWidget(padded(name, {0, 12, 0, 0}, Qt::AlignHCenter), 0, Qt::AlignHCenter);

  auto* button = new PrimaryButton(QCoreApplication::translate("BuddyPicker", "Choose this one"),
                                   {15, 20, 10});
  button->setObjectName(QStringLiteral("choose_%1").arg(id));
  // All three buttons read the same; the description tells a screen reader whose button it is.
  button->setAccessibleDescription(buddy_description(b));
  focus_from_keyboard(*button);
  // Each button keeps its own column's identifier, fixed now.
  const std::string buddy(b);
  QObject::connect(button, &QPushButton::clicked, [this, buddy] { pick(buddy); });
  stack->addWidget(padded(button, {0, 10, 0, 0}, Qt::AlignHCenter), 0, Qt::AlignHCenter);
  return column;
}

void BuddyPicker::run() {
  _window->showFullScreen();
  _window->activateWindow();
  run_until_closed(*_window);
  _window.reset();
}

void BuddyPicker::pick(std::string_view b) {
  Json written;
  try {
    written = update_config([&](Json& record) {
      record[BUDDY] = std::string(b);
      return true;
    });
  } catch (const ConfigWriteError& e) {
    _error->setText(QCoreApplication::translate("BuddyPicker", "Could not save your choice: %1")
                        .arg(QString::fromUtf8(e.what())));
    _error->show();
    return;
  }
  _choice = std::move(written);
  _window->close();
}

int show_onboarding(const std::function<int(const Json&)>& on_complete) {
  std::optional<Json> choice;
  {
    BuddyPicker picker;
    picker.run();
    choice = picker.choice();
  }
  if (!choice) return 0;
  return on_complete(*choice);
}

}  // namespace kelvora
