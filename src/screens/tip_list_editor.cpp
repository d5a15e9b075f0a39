// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/tip_list_editor.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include "screens/own_tip_text.h"
#include "screens/theme/theme.h"
#include "screens/widgets/label.h"
#include "screens/widgets/padded.h"

namespace kelvora {
namespace {

QString text(const char* english) {
  return QCoreApplication::translate("SettingsWindow", english);
}

// How many lines of tips a list shows before it scrolls.
constexpr int LIST_LINES = 6;
constexpr int LIST_MIN_WIDTH_EM = 18;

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

// A list that asks for no more than its minimum width: the window, sized by the settings page,
// gives it the rest.
class TipList : public QListWidget {
 public:
  QSize sizeHint() const override { return {minimumWidth(), QListWidget::sizeHint().height()}; }
};

// What the style takes around an item's text: the stylesheet's padding and the focus frame.
constexpr int ITEM_TEXT_MARGIN = 16;

// Shows a tip as the break screen cuts one: wrapped, and no more than three lines with an
// ellipsis. The editor still gets the whole text.
class ThreeLines : public QStyledItemDelegate {
 public:
  explicit ThreeLines(QListWidget& list) : QStyledItemDelegate(&list), list_(list) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const int width = list_.viewport()->width() - ITEM_TEXT_MARGIN;
    // The style breaks lines at a line separator, where it would drop a '\n'.
    if (width > 0) {
      option->text =
          own_tip_text(option->text, option->font, width).replace('\n', QChar::LineSeparator);
    }
  }

 private:
  QListWidget& list_;
};

bool blank(const QString& tip) {
  return tip.trimmed().isEmpty();
}

}  // namespace

TipListEditor::TipListEditor(const TipListNames& names, const std::vector<std::string>& tips) {
  auto* stack = tight_layout<QVBoxLayout>(this);
  stack->setSpacing(8);
  stack->addWidget(make_label(text(names.heading), theme::font(11, true), theme::PINK), 0,
                   Qt::AlignLeft);

  list_ = new TipList;
  list_->setObjectName(QLatin1String(names.list));
  list_->setAccessibleName(text(names.accessible));
  list_->setFont(theme::font(12));
  list_->setStyleSheet(list_style());
  // A long tip wraps in the list, as on the break screen, rather than running off its edge.
  list_->setWordWrap(true);
  list_->setItemDelegate(new ThreeLines(*list_));
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  const QFontMetrics metrics(list_->font());
  // Narrow at least; as wide as its half of the window, which the settings page sets.
  list_->setMinimumWidth(metrics.averageCharWidth() * LIST_MIN_WIDTH_EM);
  list_->setFixedHeight((metrics.height() + 6) * LIST_LINES + 8);
  for (const std::string& tip : tips) add_item(QString::fromStdString(tip));

  // The buttons beside the list rather than below it, so the page is no taller than the settings.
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
  QPushButton* add = button(names.add, QT_TRANSLATE_NOOP("SettingsWindow", "Add tip"));
  edit_ = button(names.edit, QT_TRANSLATE_NOOP("SettingsWindow", "Edit"));
  remove_ = button(names.remove, QT_TRANSLATE_NOOP("SettingsWindow", "Remove"));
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
  update_buttons();
}

QListWidgetItem* TipListEditor::add_item(const QString& tip) {
  auto* item = new QListWidgetItem(tip, list_);
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  item->setToolTip(tip);
  return item;
}

void TipListEditor::drop_blank_items() {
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

void TipListEditor::update_buttons() {
  const bool chosen = list_->currentItem() != nullptr;
  edit_->setEnabled(chosen);
  remove_->setEnabled(chosen);
}

std::vector<std::string> TipListEditor::tips() const {
  std::vector<std::string> tips;
  for (int row = 0; row < list_->count(); ++row) {
    const QString tip = list_->item(row)->text();
    if (!blank(tip)) tips.push_back(tip.toStdString());
  }
  return tips;
}

}  // namespace kelvora
