// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Look-ups in the buddy tables, and the label that names a buddy in the choosers.
#include "screens/buddies/registry.h"

#include <QCoreApplication>
#include <cctype>

namespace kelvora {

namespace {

// The value of `id` in `column`, or `none` when the identifier is none of the buddies.
template <typename T>
T find(const std::array<BuddyColumn<T>, BUDDY_REGISTRY.size()>& column, std::string_view id,
       T none) {
  for (const BuddyColumn<T>& row : column) {
    if (row.id == id) return row.value;
  }
  return none;
}

}  // namespace

std::string_view buddy_icon(std::string_view id) {
  return find(BUDDY_ICONS, id, std::string_view());
}

const char* buddy_tray_colour(std::string_view id) {
  return find<const char*>(BUDDY_TRAY_COLOURS, id, nullptr);
}

DrawFn draw_fn(std::string_view id) {
  return find<DrawFn>(DRAW_FNS, id, nullptr);
}

std::string buddy_label(std::string_view id) {
  std::string name(id);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (const char* english = find<const char*>(BUDDY_NAMES, id, nullptr))
    name = QCoreApplication::translate("Buddies", english).toStdString();
  const std::string_view emoji = buddy_icon(id);
  // A name without an emoji of its own gets no stray leading space.
  if (emoji.empty()) return name;
  return std::string(emoji) + " " + name;
}

}  // namespace kelvora
