// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws Kelvora's application icon, the tray's disc with a Navy rim, as one SVG and as PNGs.
// Both forms come from the one table SHAPES, so the vector and the bitmaps cannot drift apart.
//
//   kelvora_icon_gen <icons dir> <icon name> <size>...
//
// writes <icons dir>/scalable/apps/<icon name>.svg and <icons dir>/<N>x<N>/apps/<icon name>.png
// for each size N, the layout of a freedesktop icon theme.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <array>
#include <cstdio>
#include <vector>

#include "screens/theme/theme.h"

namespace kelvora {
namespace {

// The drawing box is the tray icon's own: 64 units square, its disc from 4 to 60.
constexpr double VIEW = 64;

struct Disc {
  double cx;
  double cy;
  double r;
  const char* colour;
};

// Painted in order. The rim keeps the orange disc apart from a light or an orange background;
// four units make it one pixel wide at 16 px.
constexpr std::array<Disc, 2> SHAPES = {{
    {32, 32, 28, theme::NAVY},
    {32, 32, 24, theme::CAT_ORANGE},
}};

constexpr int MAX_SIZE = 4096;

QByteArray svg() {
  const QString view = QString::number(VIEW);
  QString text = QStringLiteral(
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                     "viewBox=\"0 0 %1 %1\">\n")
                     .arg(view);
  for (const Disc& disc : SHAPES) {
    text += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                .arg(QString::number(disc.cx), QString::number(disc.cy), QString::number(disc.r),
                     QColor(disc.colour).name());
  }
  text += QStringLiteral("</svg>\n");
  return text.toUtf8();
}

QByteArray png(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.scale(size / VIEW, size / VIEW);
  painter.setPen(Qt::NoPen);
  for (const Disc& disc : SHAPES) {
    painter.setBrush(QColor(disc.colour));
    painter.drawEllipse(QPointF(disc.cx, disc.cy), disc.r, disc.r);
  }
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

// Through QSaveFile, so a failed run never leaves a half-written file that looks up to date.
bool write_file(const QString& path, const QByteArray& bytes) {
  if (bytes.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) return false;
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

int generate(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <icons dir> <icon name> <size>...\n", argv[0]);
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  std::vector<int> sizes;
  for (int i = 3; i < argc; ++i) {
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
    if (!ok || size < 1 || size > MAX_SIZE) {
      std::fprintf(stderr, "%s: \"%s\" is not an icon size from 1 to %d\n", argv[0], argv[i],
                   MAX_SIZE);
      return 2;
    }
    sizes.push_back(size);
  }

  for (const int size : sizes) {
    const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(dir).arg(size).arg(name);
    if (!write_file(path, png(size))) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
      return 1;
    }
  }
  // The SVG last: the build takes it as the mark that the whole set was written.
  const QString path = QStringLiteral("%1/scalable/apps/%2.svg").arg(dir, name);
  if (!write_file(path, svg())) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace kelvora

int main(int argc, char** argv) {
  return kelvora::generate(argc, argv);
}
