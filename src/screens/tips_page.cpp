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

  _list = new QListWidget;
  _list->setObjectName(QLatin1String(OWN_TIPS));
  _list->setAccessibleName(text(QT_TRANSLATE_NOOP("SettingsWindow", "Your tips")));
  _list->setFont(theme::font(12));
  _list->setStyleSheet(list_style());
  // A long tip wraps in the list, as on the break screen, rather than running off its edge.
  _list->setWordWrap(true);
  _list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  const QFontMetrics metrics(_list->font());
  // As wide as the window, which the settings page sets.
  _list->setMinimumWidth(metrics.averageCharWidth() * LIST_MIN_WIDTH_EM);
  _list->setFixedHeight((metrics.height() + 6) * LIST_LINES + 8);
  for (const std::string& tip : stored) _add_item(QString::fromStdString(tip));

  // The buttons beside the list rather than below it: the page is no taller than the settings.
  auto* editing = new QWidget;
  auto* row = tight_layout<QHBoxLayout>(editing);
  row->setSpacing(8);
  row->addWidget(_list, 1);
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
  _edit = button("edit_tip", QT_TRANSLATE_NOOP("SettingsWindow", "Edit"));
  _remove = button("remove_tip", QT_TRANSLATE_NOOP("SettingsWindow", "Remove"));
  column->addStretch(1);
  row->addWidget(column->parentWidget());
  stack->addWidget(editing);

  QObject::connect(add, &QPushButton::clicked, this, [this] {
    QListWidgetItem* item = _add_item(QString());
    _list->setCurrentItem(item);
    _list->setFocus();
    _list->editItem(item);
  });
  QObject::connect(_edit, &QPushButton::clicked, this, [this] {
    if (QListWidgetItem* item = _list->currentItem()) {
      _list->setFocus();
      _list->editItem(item);
    }
  });
  QObject::connect(_remove, &QPushButton::clicked, this, [this] {
    delete _list->currentItem();
    _update_buttons();
  });
  QObject::connect(_list, &QListWidget::currentItemChanged, this, [this] { _update_buttons(); });
  // Once the editor has closed and its text is in the item.
  QObject::connect(_list->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
                   [this] { QTimer::singleShot(0, this, [this] { _drop_blank_items(); }); });

  _builtin = new QCheckBox(text(QT_TRANSLATE_NOOP("SettingsWindow", "Also show Kelvora's tips")));
  _builtin->setObjectName(QLatin1String(BUILTIN_TIPS));
  _builtin->setChecked(builtin);
  stack->addWidget(_builtin, 0, Qt::AlignLeft);

  _strict = new QCheckBox(text(
      QT_TRANSLATE_NOOP("SettingsWindow", "Strict breaks: no skip or snooze on the break screen")));
  _strict->setObjectName(QLatin1String(STRICT_BREAKS));
  _strict->setChecked(strict);
  stack->addWidget(_strict, 0, Qt::AlignLeft);
  for (QCheckBox* box : {_builtin, _strict}) box->setFont(theme::font(14));
  stack->addStretch(1);
  _update_buttons();
}

QListWidgetItem* TipsPage::_add_item(const QString& tip) {
  auto* item = new QListWidgetItem(tip, _list);
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  item->setToolTip(tip);
  return item;
}

void TipsPage::_drop_blank_items() {
  for (int row = _list->count() - 1; row >= 0; --row) {
    QListWidgetItem* item = _list->item(row);
    if (blank(item->text())) {
      delete item;
    } else {
      item->setToolTip(item->text());
    }
  }
  _update_buttons();
}

void TipsPage::_update_buttons() {
  const bool chosen = _list->currentItem() != nullptr;
  _edit->setEnabled(chosen);
  _remove->setEnabled(chosen);
}

std::vector<std::string> TipsPage::tips() const {
  std::vector<std::string> tips;
  for (int row = 0; row < _list->count(); ++row) {
    const QString tip = _list->item(row)->text();
    if (!blank(tip)) tips.push_back(tip.toStdString());
  }
  return tips;
}

void TipsPage::write_to(Json& record) const {
  const std::vector<std::string> own = tips();
  if (record.contains(OWN_TIPS) || !own.empty()) record[OWN_TIPS] = own;
  for (const auto& [key, box] :
       {std::pair{BUILTIN_TIPS, _builtin}, std::pair{STRICT_BREAKS, _strict}}) {
    const bool on = box->isChecked();
    if (record.contains(key) || on != setting_default(key)) record[key] = on;
  }
}

}  // namespace kelvora
