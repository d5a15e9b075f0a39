// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A nested loop rather than QApplication::exec, so the tray front-end can still run the
// application's main loop later in the same process (the picker runs before it).
#include "screens/widgets/window_loop.h"

#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>

namespace kelvora {
namespace {

// A close event may still be refused by the window; look again once it has been handled.
class CloseWatcher : public QObject {
 public:
  CloseWatcher(QWidget& window, QEventLoop& loop) : _window(&window), _loop(loop) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == _window && (event->type() == QEvent::Close || event->type() == QEvent::Hide)) {
      QMetaObject::invokeMethod(
          this, [this] { quit_if_closed(); }, Qt::QueuedConnection);
    }
    return false;
  }

  void quit_if_closed() {
    if (!_window || !_window->isVisible()) _loop.quit();
  }

 private:
  QPointer<QWidget> _window;
  QEventLoop& _loop;
};

}  // namespace

void run_until_closed(QWidget& window) {
  if (!window.isVisible()) return;
  QEventLoop loop;
  CloseWatcher watcher(window, loop);
  const QPointer<QWidget> alive(&window);
  window.installEventFilter(&watcher);
  QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec();
  if (alive) window.removeEventFilter(&watcher);
}

}  // namespace kelvora
