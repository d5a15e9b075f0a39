// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The minutes box of the settings window: its arrows step within a range and stop at the ends,
// while the text itself is free, so a typed 200 or 12.9 stays as the user typed it.
#pragma once

#include <QAbstractSpinBox>
#include <QColor>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace kelvora {

// A whole number of minutes read from typed text: a whole number as it is, a decimal number cut
// towards zero (12.9 -> 12, -3.5 -> -3); nullopt for anything else, the empty text included,
// and for numbers too large to hold.
std::optional<std::int64_t> read_whole_number(QStringView text);

class StepBox : public QAbstractSpinBox {
  Q_OBJECT

 public:
  StepBox(int from, int to, int step, QWidget* parent = nullptr);

  // Colours of the arrows, normal and disabled.
  void set_arrow_colors(const QColor& normal, const QColor& disabled);

  void set_text(const QString& text);
  // How many digits the box is wide (five unless told).
  void set_width_in_chars(int chars);
  // The box's text read as a whole number (see read_whole_number).
  std::optional<std::int64_t> whole_value() const;

  void stepBy(int steps) override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  // The flat look hides the style's own arrows, so the box draws them itself.
  void paintEvent(QPaintEvent* event) override;
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 private:
  int _from;
  int _to;
  int _step;
  int _width_in_chars = 5;
  QColor _arrow;
  QColor _arrow_disabled;
};

}  // namespace kelvora
