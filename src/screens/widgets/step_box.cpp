// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stepping follows the classic spin box: text that is no number steps to the lower end, and a
// value outside the range is pulled back inside; typing is never refused or corrected.
#include "screens/widgets/step_box.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <cmath>

namespace kelvora {
// Takes an optional sign, digits and spaces around them; a decimal loses its fraction towards
// zero, so " 12 " gives 12 and "-2.7" gives -2. Empty text, words and exponents such as "1e5" give
// no value.
std::optional<std::int64_t> read_whole_number(QStringView text) {
  static const QRegularExpression whole(R"(^\s*[+-]?\d+\s*$)");
  static const QRegularExpression decimal(R"(^\s*[+-]?(\d+\.\d*|\.\d+)\s*$)");
  const QString trimmed = text.trimmed().toString();
  if (whole.match(text).hasMatch()) {
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok);
    if (ok) return value;
    // The pattern has matched, so what fails here is a number too large for 64 bits.
    return std::nullopt;
  }
  if (decimal.match(text).hasMatch()) {
    bool ok = false;
    const double value = std::trunc(trimmed.toDouble(&ok));
    // Doubles at this size no longer hold every whole number, so larger ones are refused.
    if (ok && std::fabs(value) < 9.0e15) return static_cast<std::int64_t>(value);
  }
  return std::nullopt;
}

// `from` must not be above `to`: stepBy clamps between them, and std::clamp is undefined for a
// reversed range.
StepBox::StepBox(int from, int to, int step, QWidget* parent)
    : QAbstractSpinBox(parent), _from(from), _to(to), _step(step) {
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setWrapping(false);
  setAccelerated(false);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void StepBox::set_arrow_colors(const QColor& normal, const QColor& disabled) {
  _arrow = normal;
  _arrow_disabled = disabled;
  update();
}

void StepBox::paintEvent(QPaintEvent* event) {
  // The base class draws the box first; the arrows go on top in their own colours.
  QAbstractSpinBox::paintEvent(event);
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(isEnabled() ? _arrow : _arrow_disabled);
  for (const bool up : {true, false}) {
    const QRectF area = style()->subControlRect(
        QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, this);
    // An area 16 wide and 8 high gives half = 4 and a tip offset of 2: a triangle 8 wide and 4
    // high. As y grows downwards, the negative offset points the up arrow upwards.
    const double half = std::min(area.width(), area.height() * 2) * 0.25;
    const QPointF c = area.center();
    const double tip = up ? -half / 2 : half / 2;
    painter.drawPolygon(
        QPolygonF{{c.x() - half, c.y() - tip}, {c.x() + half, c.y() - tip}, {c.x(), c.y() + tip}});
  }
}

void StepBox::set_text(const QString& text) {
  lineEdit()->setText(text);
}

// The text is the only place the value is kept, so the result may lie outside the range or be
// missing.
std::optional<std::int64_t> StepBox::whole_value() const {
  return read_whole_number(lineEdit()->text());
}

// In a range of 1 to 60 with a step of 5, one step up from 58 gives 63, pulled back to 60; one
// step down from 100 gives 95, also 60.
void StepBox::stepBy(int steps) {
  const std::optional<std::int64_t> current = whole_value();
  std::int64_t next = _from;
  if (current) {
    next = *current + static_cast<std::int64_t>(steps) * _step;
    next = std::clamp<std::int64_t>(next, _from, _to);
  }
  set_text(QString::number(next));
}

QAbstractSpinBox::StepEnabled StepBox::stepEnabled() const {
  if (!isEnabled() || isReadOnly()) return StepNone;
  const std::optional<std::int64_t> current = whole_value();
  // Either arrow works on text that is no number, as stepBy then puts in the lower end.
  if (!current) return StepUpEnabled | StepDownEnabled;
  StepEnabled enabled = StepNone;
  // Above the range only down is offered, and below it only up, so a step always leads back
  // inside.
  if (*current < _to) enabled |= StepUpEnabled;
  if (*current > _from) enabled |= StepDownEnabled;
  return enabled;
}

// Out-of-range and half-typed text is accepted too, so whoever reads the value has to check it.
QValidator::State StepBox::validate(QString&, int&) const {
  return QValidator::Acceptable;
}

void StepBox::fixup(QString&) const {}

void StepBox::set_width_in_chars(int chars) {
  _width_in_chars = chars;
  // Makes the layout ask for sizeHint again.
  updateGeometry();
}

QSize StepBox::sizeHint() const {
  // The style may still change the font, so it is applied before measuring.
  ensurePolished();
  const QFontMetrics metrics(font());
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  // With a "0" 8 pixels wide, 3 characters need 3 * 8 + 6 = 30 pixels; the style then adds the
  // frame and buttons.
  const QSize text(metrics.horizontalAdvance(QLatin1Char('0')) * _width_in_chars + 6,
                   metrics.height() + 4);
  return style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
}

// Keeps a layout from squeezing the box below the width asked for.
QSize StepBox::minimumSizeHint() const {
  return sizeHint();
}

}  // namespace kelvora
