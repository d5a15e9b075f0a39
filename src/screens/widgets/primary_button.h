// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The screens' primary button, painted by hand rather than through a style sheet: a style sheet
// sets up a style of its own for the widget, and its code and rules would be the largest part of
// the break screen's memory after the toolkit's own.
#pragma once

#include <QPushButton>

namespace kelvora {

// Flat Pink with white bold text, DeepPink while the pointer is over it or it is held down, a
// pointing-hand cursor, and `pad_x` / `pad_y` pixels around its text.
class PrimaryButton : public QPushButton {
 public:
  struct Look {
    int points;
    int pad_x;
    int pad_y;
  };

  PrimaryButton(const QString& text, Look look, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QMargins _padding;
};

}  // namespace kelvora
