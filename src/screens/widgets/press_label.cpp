// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/widgets/press_label.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

#include "screens/widgets/accessible_role.h"

namespace kelvora {

PressLabel::PressLabel(const QString& text, std::function<void()> on_press, QWidget* parent)
    : QLabel(parent), _on_press(std::move(on_press)) {
  // Before the text, whose change a screen reader would otherwise hear of from a plain label.
  set_accessible_role(*this, QAccessible::Button);
  // The text before the focus: set on a label that takes the focus, it would go into a document.
  setText(text);
  setFocusPolicy(Qt::TabFocus);
}

bool PressLabel::event(QEvent* event) {
  // The label would make its document here, once it is about to be shown.
  if (event->type() == QEvent::Polish) return QFrame::event(event);
  return QLabel::event(event);
}

void PressLabel::focusInEvent(QFocusEvent* event) {
  // And here, for selecting text by keyboard.
  QFrame::focusInEvent(event);
}

void PressLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    _on_press();
    return;
  }
  QLabel::mousePressEvent(event);
}

void PressLabel::keyPressEvent(QKeyEvent* event) {
  // A held Space repeats; only the first press acts.
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier &&
      !event->isAutoRepeat()) {
    _on_press();
    return;
  }
  QLabel::keyPressEvent(event);
}

}  // namespace kelvora
