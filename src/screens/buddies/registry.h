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

namespace buddies_detail {

// One column of the registry as a table of its own, made at compile time.
template <typename Row, typename Pick>
constexpr std::array<Row, BUDDY_REGISTRY.size()> column(Pick pick) {
  std::array<Row, BUDDY_REGISTRY.size()> rows{};
  for (std::size_t i = 0; i < BUDDY_REGISTRY.size(); ++i) rows[i] = pick(BUDDY_REGISTRY[i]);
  return rows;
}

}  // namespace buddies_detail

inline constexpr std::array<std::string_view, BUDDY_REGISTRY.size()> BUDDIES =
    buddies_detail::column<std::string_view>([](const Buddy& b) { return b.id; });

struct BuddyIcon {
  std::string_view id;
  std::string_view emoji;
};
inline constexpr std::array<BuddyIcon, BUDDY_REGISTRY.size()> BUDDY_ICONS =
    buddies_detail::column<BuddyIcon>([](const Buddy& b) {
      return BuddyIcon{b.id, b.emoji};
    });

struct BuddyName {
  std::string_view id;
  const char* name;
};
inline constexpr std::array<BuddyName, BUDDY_REGISTRY.size()> BUDDY_NAMES =
    buddies_detail::column<BuddyName>([](const Buddy& b) {
      return BuddyName{b.id, b.name};
    });

struct BuddyColour {
  std::string_view id;
  const char* colour;
};
inline constexpr std::array<BuddyColour, BUDDY_REGISTRY.size()> BUDDY_TRAY_COLOURS =
    buddies_detail::column<BuddyColour>([](const Buddy& b) {
      return BuddyColour{b.id, b.tray_colour};
    });

struct BuddyDrawing {
  std::string_view id;
  DrawFn draw;
};
inline constexpr std::array<BuddyDrawing, BUDDY_REGISTRY.size()> DRAW_FNS =
    buddies_detail::column<BuddyDrawing>([](const Buddy& b) {
      return BuddyDrawing{b.id, b.draw};
    });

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
