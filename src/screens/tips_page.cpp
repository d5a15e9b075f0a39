// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tips are edited in place in their list: a new one opens its editor at once, and one left
// blank is gone when its editor closes.
#include "screens/tips_page.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "log/categories.h"
#include "screens/theme/theme.h"
#include "screens/widgets/label.h"
#include "screens/widgets/padded.h"
#include "settings/setting_keys.h"
#include "settings/switches.h"
#include "settings/text_list.h"

namespace kelvora {
namespace {

QString text(const char* english) {
  return QCoreApplication::translate("SettingsWindow", english);
}

// How many lines of tips the list shows before it scrolls.
constexpr int LIST_LINES = 4;
constexpr int LIST_MIN_WIDTH_EM = 28;

QString list_style() {
  return QStringLiteral(
             "QListWidget { background: %1; color: %2; border: none; padding: 4px; }"
             "QListWidget::item { padding: 3px 2px; }"
             "QListWidget::item:selected { background: %3; color: %2; }"
             "QLineEdit { background: %4; color: %2; border: 1px solid %3; }")
      .arg(QLatin1String(theme::SLATE), QLatin1String(theme::WHITE),
           QLatin1String(theme::DEEP_PINK), QLatin1String(theme::NAVY));
}

QString button_style() {
  return QStringLiteral(
             "QPushButton { background: %1; color: %2; border: none; padding: 4px 12px; }"
             "QPushButton:disabled { color: %3; }")
      .arg(QLatin1String(theme::SLATE), QLatin1String(theme::WHITE), QLatin1String(theme::MIST));
}

bool blank(const QString& tip) {
  return tip.trimmed().isEmpty();
}

}  // namespace

TipsPage::TipsPage(const Json& cfg) {
  setObjectName(QStringLiteral("tips_page"));
  const auto warn = [](const std::string& warning) {
    if (!warning.empty()) qCWarning(log_settings, "%s", warning.c_str());
  };
  std::string warning;
  const std::vector<std::string> stored = read_text_list(cfg, OWN_TIPS, &warning);
  warn(warning);
  warning.clear();
  const bool builtin = switch_on(cfg, BUILTIN_TIPS, &warning);
  warn(warning);
  warning.clear();
  const bool strict = switch_on(cfg, STRICT_BREAKS, &warning);
  warn(warning);

  auto* stack = tight_layout<QVBoxLayout>(this, {24, 24, 24, 8});
  stack->setSpacing(8);
  stack->addWidget(make_label(text(QT_TRANSLATE_NOOP("SettingsWindow", "YOUR TIPS")),
                              theme::font(11, true), theme::PINK),
                   0, Qt::AlignLeft);

  list_ = new QListWidget;
  list_->setObjectName(QLatin1String(OWN_TIPS));
  list_->setAccessibleName(text(QT_TRANSLATE_NOOP("SettingsWindow", "Your tips")));
  list_->setFont(theme::font(12));
  list_->setStyleSheet(list_style());
  // A long tip wraps in the list, as on the break screen, rather than running off its edge.
  list_->setWordWrap(true);
  list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  const QFontMetrics metrics(list_->font());
  // As wide as the window, which the settings page sets.
  list_->setMinimumWidth(metrics.averageCharWidth() * LIST_MIN_WIDTH_EM);
  list_->setFixedHeight((metrics.height() + 6) * LIST_LINES + 8);
  for (const std::string& tip : stored) add_item(QString::fromStdString(tip));

  // The buttons beside the list rather than below it: the page is no taller than the settings.
  auto* editing = new QWidget;
  auto* row = tight_layout<QHBoxLayout>(editing);
  row->setSpacing(8);
  row->addWidget(list_, 1);
  auto* column = tight_layout<QVBoxLayout>(new QWidget);
  column->setSpacing(8);
  const auto button = [&column](const char* name, const char* english) {
    auto* b = new QPushButton(text(english));
    b->setObjectName(QLatin1String(name));
    b->setFont(theme::font(12));
    b->setStyleSheet(button_style());
    b->setCursor(Qt::PointingHandCursor);
    column->addWidget(b);
    return b;
  };
  QPushButton* add = button("add_tip", QT_TRANSLATE_NOOP("SettingsWindow", "Add tip"));
  edit_ = button("edit_tip", QT_TRANSLATE_NOOP("SettingsWindow", "Edit"));
  remove_ = button("remove_tip", QT_TRANSLATE_NOOP("SettingsWindow", "Remove"));
  column->addStretch(1);
  row->addWidget(column->parentWidget());
  stack->addWidget(editing);

  QObject::connect(add, &QPushButton::clicked, this, [this] {
    QListWidgetItem* item = add_item(QString());
    list_->setCurrentItem(item);
    list_->setFocus();
    list_->editItem(item);
  });
  QObject::connect(edit_, &QPushButton::clicked, this, [this] {
    if (QListWidgetItem* item = list_->currentItem()) {
      list_->setFocus();
      list_->editItem(item);
    }
  });
  QObject::connect(remove_, &QPushButton::clicked, this, [this] {
    delete list_->currentItem();
    update_buttons();
  });
  QObject::connect(list_, &QListWidget::currentItemChanged, this, [this] { update_buttons(); });
  // Once the editor has closed and its text is in the item.
  QObject::connect(list_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
                   [this] { QTimer::singleShot(0, this, [this] { drop_blank_items(); }); });

  builtin_ = new QCheckBox(text(QT_TRANSLATE_NOOP("SettingsWindow", "Also show Kelvora's tips")));
  builtin_->setObjectName(QLatin1String(BUILTIN_TIPS));
  builtin_->setChecked(builtin);
  stack->addWidget(builtin_, 0, Qt::AlignLeft);

  strict_ = new QCheckBox(text(
      QT_TRANSLATE_NOOP("SettingsWindow", "Strict breaks: no skip or snooze on the break screen")));
  strict_->setObjectName(QLatin1String(STRICT_BREAKS));
  strict_->setChecked(strict);
  stack->addWidget(strict_, 0, Qt::AlignLeft);
  for (QCheckBox* box : {builtin_, strict_}) box->setFont(theme::font(14));
  stack->addStretch(1);
  update_buttons();
}

QListWidgetItem* TipsPage::add_item(const QString& tip) {
  auto* item = new QListWidgetItem(tip, list_);
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  item->setToolTip(tip);
  return item;
}

void TipsPage::drop_blank_items() {
  for (int row = list_->count() - 1; row >= 0; --row) {
    QListWidgetItem* item = list_->item(row);
    if (blank(item->text())) {
      delete item;
    } else {
      item->setToolTip(item->text());
    }
  }
  update_buttons();
}

void TipsPage::update_buttons() {
  const bool chosen = list_->currentItem() != nullptr;
  edit_->setEnabled(chosen);
  remove_->setEnabled(chosen);
}

std::vector<std::string> TipsPage::tips() const {
  std::vector<std::string> tips;
  for (int row = 0; row < list_->count(); ++row) {
    const QString tip = list_->item(row)->text();
    if (!blank(tip)) tips.push_back(tip.toStdString());
  }
  return tips;
}

void TipsPage::write_to(Json& record) const {
  const std::vector<std::string> own = tips();
  if (record.contains(OWN_TIPS) || !own.empty()) record[OWN_TIPS] = own;
  for (const auto& [key, box] :
       {std::pair{BUILTIN_TIPS, builtin_}, std::pair{STRICT_BREAKS, strict_}}) {
    const bool on = box->isChecked();
    if (record.contains(key) || on != setting_default(key)) record[key] = on;
  }
}

}  // namespace kelvora
