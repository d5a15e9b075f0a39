// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches the whole application, because a key goes first to whichever child has the focus.
#include "screens/widgets/key_gate.h"

#include <QCoreApplication>
#include <QEvent>

namespace kelvora {

KeyGate::KeyGate(QWidget& window, std::chrono::milliseconds delay)
    : QObject(&window), window_(&window), delay_(delay) {
  QCoreApplication::instance()->installEventFilter(this);
}

KeyGate::~KeyGate() {
  QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyGate::open() const {
  return shown_.isValid() && shown_.elapsed() >= delay_.count();
}

bool KeyGate::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Show && watched == window_ && !shown_.isValid()) shown_.start();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !window_ || widget->window() != window_) return false;
  return !open();
}

}  // namespace kelvora
