// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/tip_list_editor.h"

#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include "screens/own_tip_text.h"
#include "screens/settings_text.h"
#include "screens/theme/theme.h"
#include "screens/widgets/label.h"
#include "screens/widgets/padded.h"

namespace kelvora {
namespace {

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
  explicit ThreeLines(QListWidget& list) : QStyledItemDelegate(&list), _list(list) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const int width = _list.viewport()->width() - ITEM_TEXT_MARGIN;
    // The style breaks lines at a line separator, where it would drop a '\n'.
    if (width > 0) {
      option->text =
          own_tip_text(option->text, option->font, width).replace('\n', QChar::LineSeparator);
    }
  }

 private:
  QListWidget& _list;
};

bool blank(const QString& tip) {
  return tip.trimmed().isEmpty();
}

}  // namespace

TipListEditor::TipListEditor(const TipListNames& names, const std::vector<std::string>& tips) {
  auto* stack = tight_layout<QVBoxLayout>(this);
  stack->setSpacing(8);
  stack->addWidget(make_label(settings_text(names.heading), theme::font(11, true), theme::PINK), 0,
                   Qt::AlignLeft);

  _list = new TipList;
  _list->setObjectName(QLatin1String(names.list));
  _list->setAccessibleName(settings_text(names.accessible));
  _list->setFont(theme::font(12));
  _list->setStyleSheet(list_style());
  // A long tip wraps in the list, as on the break screen, rather than running off its edge.
  _list->setWordWrap(true);
  _list->setItemDelegate(new ThreeLines(*_list));
  _list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  _list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  const QFontMetrics metrics(_list->font());
  // Narrow at least; as wide as its half of the window, which the settings page sets.
  _list->setMinimumWidth(metrics.averageCharWidth() * LIST_MIN_WIDTH_EM);
  _list->setFixedHeight((metrics.height() + 6) * LIST_LINES + 8);
  for (const std::string& tip : tips) _add_item(QString::fromStdString(tip));

  // The buttons beside the list rather than below it, so the page is no taller than the settings.
  auto* editing = new QWidget;
  auto* row = tight_layout<QHBoxLayout>(editing);
  row->setSpacing(8);
  row->addWidget(_list, 1);
  auto* column = tight_layout<QVBoxLayout>(new QWidget);
  column->setSpacing(8);
  const auto button = [&column](const char* name, const char* english) {
    auto* b = new QPushButton(settings_text(english));
    b->setObjectName(QLatin1String(name));
    b->setFont(theme::font(12));
    b->setStyleSheet(button_style());
    b->setCursor(Qt::PointingHandCursor);
    column->addWidget(b);
    return b;
  };
  QPushButton* add = button(names.add, QT_TRANSLATE_NOOP("SettingsWindow", "Add tip"));
  _edit = button(names.edit, QT_TRANSLATE_NOOP("SettingsWindow", "Edit"));
  _remove = button(names.remove, QT_TRANSLATE_NOOP("SettingsWindow", "Remove"));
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
  _update_buttons();
}

QListWidgetItem* TipListEditor::_add_item(const QString& tip) {
  auto* item = new QListWidgetItem(tip, _list);
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  item->setToolTip(tip);
  return item;
}

void TipListEditor::_drop_blank_items() {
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

void TipListEditor::_update_buttons() {
  const bool chosen = _list->currentItem() != nullptr;
  _edit->setEnabled(chosen);
  _remove->setEnabled(chosen);
}

std::vector<std::string> TipListEditor::tips() const {
  std::vector<std::string> tips;
  for (int row = 0; row < _list->count(); ++row) {
    const QString tip = _list->item(row)->text();
    if (!blank(tip)) tips.push_back(tip.toStdString());
  }
  return tips;
}

}  // namespace kelvora
