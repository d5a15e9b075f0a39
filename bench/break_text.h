// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The break screen's text, drawn straight onto a window by the start-up bench's reference
// programs: a two-line tip, the time left, the button's label and the two links, in the break
// screen's four faces and sizes (regular 22 pt, bold 28 pt, bold 16 pt and regular 13 pt).
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>

namespace kelvora::bench {

inline void draw_break_text(QPainter& painter, int width, int height) {
  const int x = width / 2;
  const auto line = [&](const QFont& font, int y, const char* text) {
    painter.setFont(font);
    painter.drawText(QRect(x - 400, y, 800, 60), Qt::AlignCenter, text);
  };
  painter.setPen(Qt::white);
  line(QFont("Helvetica", 22), height / 2, "Stand up and reach for the ceiling,");
  line(QFont("Helvetica", 22), height / 2 + 40, "then slowly touch your toes.");
  line(QFont("Helvetica", 28, QFont::Bold), height / 2 + 110, "1:00");
  line(QFont("Helvetica", 16, QFont::Bold), height / 2 + 180, "Done \u2014 back to work");
  line(QFont("Helvetica", 13), height / 2 + 240, "skip");
  line(QFont("Helvetica", 13), height / 2 + 270, "snooze 30 min");
}

}  // namespace kelvora::bench
