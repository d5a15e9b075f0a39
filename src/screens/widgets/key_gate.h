// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys that arrive too soon after a window appeared.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <chrono>

namespace kelvora {

// Keeps every key away from `window` and its children until the window has been on screen for
// `delay`: keys typed into the work just before the window appeared must not act on it. Lives as
// a child of the window.
class KeyGate : public QObject {
 public:
  KeyGate(QWidget& window, std::chrono::milliseconds delay);
  ~KeyGate() override;
  KeyGate(const KeyGate&) = delete;
  KeyGate& operator=(const KeyGate&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool _open() const;

  QPointer<QWidget> _window;
  std::chrono::milliseconds _delay;
  QElapsedTimer _shown;
};

}  // namespace kelvora
