// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fonts, widget colours and the primary-button look shared by every screen.
#include "screens/theme/theme.h"

#include <QFontInfo>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace kelvora::theme {

QFont font(int points, bool bold) {
  return QFont(QString::fromLatin1(FONT_FAMILY), points, bold ? QFont::Bold : QFont::Normal);
}

QFont with_emoji(QFont font) {
  // The family actually drawn (Nimbus Sans for Helvetica) goes first: a substituted name at the
  // head of the list would not resolve, and every character, spaces included, would then come
  // from the emoji font.
  const QString drawn = QFontInfo(font).family();
  font.setFamilies({drawn, QString::fromLatin1(EMOJI_FAMILY)});
  return font;
}

void set_colors(QWidget& widget, const char* text, const char* background) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, QColor(text));
  palette.setColor(QPalette::Window, QColor(background));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

void style_primary_button(QPushButton& button, int points, int pad_x, int pad_y) {
  // A style sheet rather than a palette: the native styles ignore a button's background colour
  // and draw their own bevel, and only the sheet gives a flat face that changes under the pointer.
  button.setStyleSheet(QString("QPushButton { background-color: %1; color: %2; border: none;"
                               " padding: %3px %4px; }"
                               "QPushButton:hover, QPushButton:pressed { background-color: %5; }")
                           .arg(PINK, WHITE)
                           .arg(pad_y)
                           .arg(pad_x)
                           .arg(DEEP_PINK));
  button.setFont(font(points, true));
  button.setCursor(Qt::PointingHandCursor);
}

}  // namespace kelvora::theme
