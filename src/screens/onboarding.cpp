// The first-run buddy picker: full screen, three figures side by side, one button each. It runs
// in the tray process itself and is gone before the timer and the front-end start.
#include "screens/onboarding.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <string>

#include "screens/buddies/canvas.h"
#include "screens/buddies/registry.h"
#include "screens/theme.h"
#include "screens/widgets/label.h"
#include "screens/widgets/padded.h"
#include "screens/widgets/window_loop.h"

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

}  // namespace

BuddyPicker::BuddyPicker() {
  window_ = std::make_unique<QWidget>();
  window_->setObjectName(QStringLiteral("picker_root"));
  window_->setWindowTitle(QGuiApplication::applicationDisplayName());
  theme::set_colors(*window_, theme::WHITE, theme::NAVY);
  // On the primary screen itself, whose corner need not be 0,0 when there are several.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    window_->setScreen(screen);
    window_->setGeometry(screen->geometry());
  }

  auto* stack = tight_layout<QVBoxLayout>(window_.get());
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
  for (const std::string_view b : BUDDIES) columns->addWidget(build_column(b));
  stack->addWidget(row, 0, Qt::AlignHCenter);

  error_ = centred_label(QString(), 14, false, theme::PINK);
  error_->setObjectName(QStringLiteral("pick_error"));
  error_->setWordWrap(true);
  error_->setFixedWidth(3 * (CANVAS_WIDTH + 80));
  error_->hide();
  stack->addWidget(padded(error_, {0, 24, 0, 0}, Qt::AlignHCenter), 0, Qt::AlignHCenter);
  stack->addStretch(1);
}

BuddyPicker::~BuddyPicker() = default;

QWidget* BuddyPicker::build_column(std::string_view b) {
  const QString id = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
  auto* column = new QWidget;
  column->setObjectName(QStringLiteral("column_%1").arg(id));
  column->setCursor(Qt::PointingHandCursor);
  auto* stack = tight_layout<QVBoxLayout>(column, {40, 0, 40, 0});

  auto* canvas = new Canvas(CANVAS_WIDTH, CANVAS_HEIGHT);
  canvas->setObjectName(QStringLiteral("canvas_%1").arg(id));
  if (const DrawFn draw = draw_fn(b)) draw(*canvas, FIGURE_CX, FIGURE_CY);
  stack->addWidget(canvas, 0, Qt::AlignHCenter);

  QLabel* name = centred_label(QString::fromStdString(buddy_label(b)), 20, true, theme::WHITE);
  name->setFont(theme::with_emoji(name->font()));
  stack->addWidget(padded(name, {0, 12, 0, 0}, Qt::AlignHCenter), 0, Qt::AlignHCenter);

  auto* button = new QPushButton(QCoreApplication::translate("BuddyPicker", "Choose this one"));
  button->setObjectName(QStringLiteral("choose_%1").arg(id));
  theme::style_primary_button(*button, 15, 20, 10);
  // Each button keeps its own column's identifier, fixed now.
  const std::string buddy(b);
  QObject::connect(button, &QPushButton::clicked, [this, buddy] { pick(buddy); });
  stack->addWidget(padded(button, {0, 10, 0, 0}, Qt::AlignHCenter), 0, Qt::AlignHCenter);
  return column;
}

void BuddyPicker::run() {
  window_->showFullScreen();
  run_until_closed(*window_);
  window_.reset();
}

void BuddyPicker::pick(std::string_view b) {
  Json written;
  try {
    written = update_config([&](Json& record) {
      record["buddy"] = std::string(b);
      return true;
    });
  } catch (const ConfigWriteError& e) {
    error_->setText(QCoreApplication::translate("BuddyPicker", "Could not save your choice: %1")
                        .arg(QString::fromUtf8(e.what())));
    error_->show();
    return;
  }
  choice_ = std::move(written);
  window_->close();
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
