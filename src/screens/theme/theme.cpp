// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fonts and widget colours shared by every screen.
#include "screens/theme/theme.h"

#include <QFontInfo>
#include <QPalette>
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

}  // namespace kelvora::theme
