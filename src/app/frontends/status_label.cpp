// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's status item shows an image, not text, so the emoji is painted into one.
#include "app/frontends/status_label.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include "screens/buddies/registry.h"
#include "screens/theme/theme.h"

namespace kelvora {
namespace {
constexpr int LABEL_SIZE = 64;
constexpr int EMOJI_PIXELS = 52;

QString from_view(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

QString status_label(const Json& buddy) {
  const std::string_view emoji =
      buddy.is_string() ? buddy_icon(buddy.get_ref<const std::string&>()) : std::string_view();
  return from_view(emoji.empty() ? buddy_icon("cat") : emoji);
}

QImage draw_status_label(const QString& label) {
  QImage image(LABEL_SIZE, LABEL_SIZE, QImage::Format_RGBA8888);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QFont font = theme::with_emoji(QGuiApplication::font());
  font.setPixelSize(EMOJI_PIXELS);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, label);
  return image;
}

}  // namespace kelvora
