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
//
// A label that takes the focus would lay its one line out in a text document, kept for selecting
// text this label never offers; this one draws its text as a plain label does, which looks the
// same and leaves the document's code and memory out of the break screen.
class PressLabel : public QLabel {
 public:
  PressLabel(const QString& text, std::function<void()> on_press, QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void()> _on_press;
};

}  // namespace kelvora
