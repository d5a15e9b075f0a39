// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/own_tip_text.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>

namespace kelvora {
QStringList wrapped_lines(const QString& paragraph, const QFont& font, int width,
                          QTextOption::WrapMode mode) {
  QTextLayout layout(paragraph, font);
  QTextOption option;
  option.setWrapMode(mode);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines;
}

QString own_tip_text(const QString& text, const QFont& font, int width, int max_lines) {
  QString plain = text;
  plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
  plain.replace('\t', ' ');
  QStringList lines;
  for (const QString& paragraph : plain.trimmed().split('\n')) {
    const QStringList part = wrapped_lines(paragraph.trimmed(), font, width);
    // An empty line the user left between two paragraphs stays one.
    lines << (part.isEmpty() ? QStringList{QString()} : part);
  }
  if (lines.size() <= max_lines) return lines.join('\n');
  // The last line shown takes what follows too, cut where the ellipsis still fits.
  QStringList shown = lines.mid(0, max_lines - 1);
  const QString rest = lines.mid(max_lines - 1).join(' ').simplified();
  shown << QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
  return shown.join('\n');
}

}  // namespace kelvora
