// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A reference for the break screen's start-up: everything its first frame shows, with as little
// program around it as the minimal full-screen window has. The window is minimal_fullscreen's,
// the text is drawn straight onto it, and the cat and the countdown ring are the break screen's
// own canvases; there is no module to load, no layout, no label or button, no name for a screen
// reader and no translation. What the break screen spends beyond this program is the price of its
// own workings rather than of what it shows.
//
//   break_picture [seconds]      (default 2)
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "break_text.h"
#include "screens/buddies/canvas.h"
#include "screens/buddies/countdown_ring.h"
#include "screens/buddies/registry.h"
#include "screens/theme/theme.h"
#include "screens/widgets/first_paint_probe.h"

namespace {

class Background : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kelvora::theme::NAVY));
    // The button's box, behind its label.
    painter.fillRect(width() / 2 - 112, height() / 2 + 188, 224, 44, QColor(kelvora::theme::PINK));
    kelvora::bench::draw_break_text(painter, width(), height());
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 2;
  Background window;
  window.setWindowTitle("break picture");
  const QSize screen = QGuiApplication::primaryScreen()->size();
  window.setGeometry(QRect(QPoint(0, 0), screen));
  window.setWindowFlag(Qt::WindowStaysOnTopHint);

  // The cat where the break screen has it, the ring below the text, a minute into a two-minute
  // break.
  auto* figure = new kelvora::Canvas(600, 420, &window);
  kelvora::draw_cat(*figure);
  figure->move(screen.width() / 2 - 300, screen.height() * 27 / 100 - 210);
  auto* ring = new kelvora::Canvas(kelvora::RING_SIZE, kelvora::RING_SIZE, &window);
  kelvora::draw_countdown_ring(*ring, 0.5);
  ring->move(screen.width() / 2 - 60, screen.height() / 2 + 310);

  kelvora::probe_first_paint(window);
  window.showFullScreen();
  QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  return app.exec();
}
