// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The buddies: one entry each in BUDDY_REGISTRY, in the order they are offered, with everything a
// buddy is: its identifier, emoji, name, tray colour and figure. The other tables are read from
// it when the program is compiled. Code that needs no figure (the tray) reads those tables only,
// so it links none of the drawing.
#pragma once

#include <QtGlobal>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "screens/buddies/canvas.h"
#include "screens/theme/theme.h"

namespace kelvora {

using DrawFn = void (*)(Canvas& canvas, int cx, int cy);

void draw_cat(Canvas& canvas, int cx = 300, int cy = 280);
void draw_puppy(Canvas& canvas, int cx = 300, int cy = 280);
void draw_banana(Canvas& canvas, int cx = 300, int cy = 280);

struct Buddy {
  std::string_view id;
  std::string_view emoji;
  const char* name;  // in English, translated in the context "Buddies"
  const char* tray_colour;
  DrawFn draw;
};
inline constexpr std::array<Buddy, 3> BUDDY_REGISTRY = {{
    {"cat", "\U0001F431", QT_TRANSLATE_NOOP("Buddies", "Cat"), theme::CAT_ORANGE, draw_cat},
    {"puppy", "\U0001F436", QT_TRANSLATE_NOOP("Buddies", "Puppy"), theme::PUPPY_TAN, draw_puppy},
    {"banana", "\U0001F34C", QT_TRANSLATE_NOOP("Buddies", "Banana"), theme::SUN, draw_banana},
}};

// One column of the registry, keyed by the buddy's identifier.
template <typename T>
struct BuddyColumn {
  std::string_view id;
  T value;
};

// The column `member` of the registry as a table of its own, made at compile time.
template <typename T>
constexpr std::array<BuddyColumn<T>, BUDDY_REGISTRY.size()> registry_column(T Buddy::*member) {
  std::array<BuddyColumn<T>, BUDDY_REGISTRY.size()> rows{};
  for (std::size_t i = 0; i < BUDDY_REGISTRY.size(); ++i)
    rows[i] = {BUDDY_REGISTRY[i].id, BUDDY_REGISTRY[i].*member};
  return rows;
}

inline constexpr auto BUDDIES = [] {
  std::array<std::string_view, BUDDY_REGISTRY.size()> ids{};
  for (std::size_t i = 0; i < BUDDY_REGISTRY.size(); ++i) ids[i] = BUDDY_REGISTRY[i].id;
  return ids;
}();
inline constexpr auto BUDDY_ICONS = registry_column(&Buddy::emoji);
inline constexpr auto BUDDY_NAMES = registry_column(&Buddy::name);
inline constexpr auto BUDDY_TRAY_COLOURS = registry_column(&Buddy::tray_colour);
inline constexpr auto DRAW_FNS = registry_column(&Buddy::draw);

// The emoji of a buddy, or "" when the identifier is none of the three.
std::string_view buddy_icon(std::string_view id);
// The tray disc's colour of a buddy, or nullptr when the identifier is none of the three.
const char* buddy_tray_colour(std::string_view id);
// The drawing function of a buddy, or nullptr when the identifier is none of the three.
DrawFn draw_fn(std::string_view id);
// "🐱 Cat": the emoji, one space, the buddy's name in the user's language (in English the
// identifier with a capital first letter).
std::string buddy_label(std::string_view id);

}  // namespace kelvora
