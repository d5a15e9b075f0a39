// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches the whole application, because a key goes first to whichever child has the focus.
#include "screens/widgets/key_gate.h"

#include <QCoreApplication>
#include <QEvent>

namespace kelvora {

KeyGate::KeyGate(QWidget& window, std::chrono::milliseconds delay)
    : QObject(&window), _window(&window), _delay(delay) {
  QCoreApplication::instance()->installEventFilter(this);
}

KeyGate::~KeyGate() {
  QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyGate::_open() const {
  return _shown.isValid() && _shown.elapsed() >= _delay.count();
}

bool KeyGate::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Show && watched == _window && !_shown.isValid()) _shown.start();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !_window || widget->window() != _window) return false;
  return !_open();
}

}  // namespace kelvora
