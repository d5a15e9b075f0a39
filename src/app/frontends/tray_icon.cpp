// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The disc is drawn without antialiasing, so every pixel is either the buddy's colour at full
// opacity or untouched transparent black; no half-tone fringe.
#include "app/frontends/tray_icon.h"

#include <QPainter>

#include "screens/buddies/registry.h"
#include "screens/theme/theme.h"
#include "settings/setting_keys.h"

namespace kelvora {
namespace {

constexpr int ICON_SIZE = 64;
constexpr int DISC_FROM = 4;
constexpr int DISC_TO = 60;

}  // namespace

QColor icon_colour(const Json& buddy) {
  // An empty value stands for the cat.
  if (is_empty_value(buddy)) return QColor(buddy_tray_colour("cat"));
  if (buddy.is_string()) {
    if (const char* colour = buddy_tray_colour(buddy.get_ref<const std::string&>()))
      return QColor(colour);
  }
  return QColor(theme::PINK);
}

QImage make_icon() {
  QImage image(ICON_SIZE, ICON_SIZE, QImage::Format_RGBA8888);
  image.fill(QColor(0, 0, 0, 0));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(icon_colour(get(BUDDY)));
  painter.drawEllipse(QRectF(DISC_FROM, DISC_FROM, DISC_TO - DISC_FROM, DISC_TO - DISC_FROM));
  return image;
}

}  // namespace kelvora
