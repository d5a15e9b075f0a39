// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/widgets/primary_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include "screens/theme/theme.h"

namespace kelvora {

PrimaryButton::PrimaryButton(const QString& text, Look look, QWidget* parent)
    : QPushButton(text, parent), _padding(look.pad_x, look.pad_y, look.pad_x, look.pad_y) {
  setFont(theme::font(look.points, true));
  setCursor(Qt::PointingHandCursor);
  // Repainted as the pointer comes and goes.
  setAttribute(Qt::WA_Hover);
}

QSize PrimaryButton::sizeHint() const {
  // The text's own box, as the button measures it, with the padding around it.
  return fontMetrics().size(Qt::TextShowMnemonic, text()).grownBy(_padding);
}

void PrimaryButton::paintEvent(QPaintEvent*) {
  QStyleOptionButton option;
  initStyleOption(&option);
  QPainter painter(this);
  const bool lit = (option.state & (QStyle::State_MouseOver | QStyle::State_Sunken)) != 0;
  painter.fillRect(rect(), QColor(lit ? theme::DEEP_PINK : theme::PINK));
  const QRect inside = rect().marginsRemoved(_padding);
  int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
  if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
    flags |= Qt::TextHideMnemonic;
  painter.setPen(QColor(theme::WHITE));
  painter.drawText(inside, flags, text());
  // The style's own focus frame around the text, as a keyboard user expects it.
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(option);
    frame.rect = inside;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  }
}

}  // namespace kelvora
