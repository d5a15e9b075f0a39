// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The buddies: identifiers in the order they are offered, their emoji and their figures.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "screens/buddies/canvas.h"

namespace kelvora {

using DrawFn = void (*)(Canvas& canvas, int cx, int cy);

void draw_cat(Canvas& canvas, int cx = 300, int cy = 280);
void draw_puppy(Canvas& canvas, int cx = 300, int cy = 280);
void draw_banana(Canvas& canvas, int cx = 300, int cy = 280);

inline constexpr std::array<std::string_view, 3> BUDDIES = {"cat", "puppy", "banana"};

struct BuddyIcon {
  std::string_view id;
  std::string_view emoji;
};
inline constexpr std::array<BuddyIcon, 3> BUDDY_ICONS = {{
    {"cat", "\U0001F431"},
    {"puppy", "\U0001F436"},
    {"banana", "\U0001F34C"},
}};

struct BuddyDrawing {
  std::string_view id;
  DrawFn draw;
};
inline constexpr std::array<BuddyDrawing, 3> DRAW_FNS = {{
    {"cat", draw_cat},
    {"puppy", draw_puppy},
    {"banana", draw_banana},
}};

// The emoji of a buddy, or "" when the identifier is none of the three.
std::string_view buddy_icon(std::string_view id);
// The drawing function of a buddy, or nullptr when the identifier is none of the three.
DrawFn draw_fn(std::string_view id);
// "🐱 Cat": the emoji, one space, the buddy's name in the user's language (in English the
// identifier with a capital first letter).
std::string buddy_label(std::string_view id);

}  // namespace kelvora
