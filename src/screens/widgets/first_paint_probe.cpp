// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reports when a window's first frame has reached the display, for timing the break screen's start.
#include "screens/widgets/first_paint_probe.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace kelvora {
namespace {

class FirstPaintFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !_seen) {
      _seen = true;
      // The paint event arrives before the window and its children are drawn; the frame is
      // drawn and flushed by the time the event loop runs this queued call.
      QTimer::singleShot(0, this, [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("first-paint %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        std::fflush(stdout);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool _seen = false;
};

}  // namespace

void probe_first_paint(QWidget& window) {
  if (qEnvironmentVariableIsEmpty(FIRST_PAINT_VARIABLE)) return;
  window.installEventFilter(new FirstPaintFilter(&window));
}

}  // namespace kelvora
