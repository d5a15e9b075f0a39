// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Look-ups in the buddy tables, and the label that names a buddy in the choosers.
#include "screens/buddies/registry.h"

#include <QCoreApplication>
#include <cctype>

namespace kelvora {

std::string_view buddy_icon(std::string_view id) {
  for (const BuddyIcon& icon : BUDDY_ICONS) {
    if (icon.id == id) return icon.emoji;
  }
  return {};
}

const char* buddy_tray_colour(std::string_view id) {
  for (const BuddyColour& row : BUDDY_TRAY_COLOURS) {
    if (row.id == id) return row.colour;
  }
  return nullptr;
}

DrawFn draw_fn(std::string_view id) {
  for (const BuddyDrawing& drawing : DRAW_FNS) {
    if (drawing.id == id) return drawing.draw;
  }
  return nullptr;
}

std::string buddy_label(std::string_view id) {
  std::string name(id);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  for (const BuddyName& row : BUDDY_NAMES)
    if (row.id == id) name = QCoreApplication::translate("Buddies", row.name).toStdString();
  const std::string_view emoji = buddy_icon(id);
  // A name without an emoji of its own gets no stray leading space.
  if (emoji.empty()) return name;
  return std::string(emoji) + " " + name;
}

}  // namespace kelvora
