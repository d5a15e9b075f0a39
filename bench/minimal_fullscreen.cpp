// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the break screen's start-up: the least a Qt program does to cover the screen.
// A full-screen, always-on-top window that paints one rectangle and closes after `seconds`
// (default 2); its first frame is reported the same way the break screen reports its own.
// With --text it also draws one line in Helvetica, which shows what text alone costs at start-up;
// with --break-text it draws the break screen's own text instead: a two-line tip, the time left,
// the button and the two links, in the same faces and sizes, which is what the break screen's text
// costs at start-up before any of its own work.
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "break_text.h"
#include "screens/widgets/first_paint_probe.h"

namespace {

enum class Text { none, line, break_screen };

class OneRectangle : public QWidget {
 public:
  explicit OneRectangle(Text text) : _text(text) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x19, 0x29, 0x3E));
    painter.fillRect(width() / 2 - 300, height() / 4 - 200, 600, 400, QColor(0xF9, 0x60, 0xB1));
    painter.setPen(Qt::white);
    if (_text == Text::line) {
      painter.setFont(QFont("Helvetica", 22));
      painter.drawText(rect(), Qt::AlignCenter, "Stand up. Touch your toes. Or your knees.");
    } else if (_text == Text::break_screen) {
      kelvora::bench::draw_break_text(painter, width(), height());
    }
  }

 private:
  Text _text;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Text text = Text::none;
  int seconds = 2;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--text") == 0)
      text = Text::line;
    else if (std::strcmp(argv[i], "--break-text") == 0)
      text = Text::break_screen;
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
