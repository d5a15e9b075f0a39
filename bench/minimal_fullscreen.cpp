// The yardstick for the break screen's start-up: the least a Qt program does to cover the screen.
// A full-screen, always-on-top window that paints one rectangle and closes after `seconds`
// (default 2); its first frame is reported the same way the break screen reports its own.
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "screens/first_paint_probe.h"

namespace {

class OneRectangle : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x19, 0x29, 0x3E));
    painter.fillRect(width() / 2 - 300, height() / 4 - 200, 600, 400, QColor(0xF9, 0x60, 0xB1));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 2;
  OneRectangle window;
  window.setWindowTitle("minimal");
  window.setGeometry(QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->size()));
  window.setWindowFlag(Qt::WindowStaysOnTopHint);
  kelvora::probe_first_paint(window);
  window.showFullScreen();
  QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  return app.exec();
}
