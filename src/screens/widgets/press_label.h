// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A text link that acts at once.
#pragma once

#include <QLabel>
#include <QString>
#include <functional>

namespace kelvora {

// A text label that acts when the left mouse button goes down on it, not when it comes up, and
// when Space goes down while it has the focus, which it takes from Tab only. A screen reader
// takes it for the push button it is.
class PressLabel : public QLabel {
 public:
  PressLabel(const QString& text, std::function<void()> on_press, QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void()> _on_press;
};

}  // namespace kelvora
