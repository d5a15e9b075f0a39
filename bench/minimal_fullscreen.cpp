// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the break screen's start-up: the least a Qt program does to cover the screen.
// A full-screen, always-on-top window that paints one rectangle and closes after `seconds`
// (default 2); its first frame is reported the same way the break screen reports its own.
// With --text it also draws one line in Helvetica, which shows what text alone costs at start-up.
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "screens/widgets/first_paint_probe.h"

namespace {

class OneRectangle : public QWidget {
 public:
  explicit OneRectangle(bool text) : _text(text) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x19, 0x29, 0x3E));
    painter.fillRect(width() / 2 - 300, height() / 4 - 200, 600, 400, QColor(0xF9, 0x60, 0xB1));
    if (_text) {
      painter.setPen(Qt::white);
      painter.setFont(QFont("Helvetica", 22));
      painter.drawText(rect(), Qt::AlignCenter, "Stand up. Touch your toes. Or your knees.");
    }
  }

 private:
  bool _text;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  bool text = false;
  int seconds = 2;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--text") == 0)
      text = true;
    else
      seconds = std::atoi(argv[i]);
  }
  OneRectangle window(text);
  window.setWindowTitle("minimal");
  window.setGeometry(QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->size()));
  window.setWindowFlag(Qt::WindowStaysOnTopHint);
  kelvora::probe_first_paint(window);
  window.showFullScreen();
  QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  return app.exec();
}
