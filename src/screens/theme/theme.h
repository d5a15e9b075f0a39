// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The palette and the type: the only place colours and fonts are spelled.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace kelvora {

namespace theme {
inline constexpr const char* NAVY = "#19293E";
inline constexpr const char* PINK = "#F960B1";
inline constexpr const char* DEEP_PINK = "#CE0F69";
inline constexpr const char* SLATE = "#2D3F55";
inline constexpr const char* MIST = "#98A4AE";
inline constexpr const char* SILVER = "#D8D9DB";
inline constexpr const char* SUN = "#F9E052";
inline constexpr const char* WHITE = "white";

// The type: every text is Helvetica; emoji come from the colour-emoji font.
inline constexpr const char* FONT_FAMILY = "Helvetica";
inline constexpr const char* EMOJI_FAMILY = "Noto Color Emoji";

// Helvetica at `points` points, bold or normal weight.
QFont font(int points, bool bold = false);

// `font`, with the colour-emoji family tried right after the family the system draws for it.
// Left to itself, fontconfig may take an emoji from the first font with any glyph for it (a plain
// outline cat from DejaVu, say).
QFont with_emoji(QFont font);

// Paints `widget` with `text` on `background` (its own box filled, not the parent's showing
// through), the way every label and frame of the screens is coloured.
void set_colors(QWidget& widget, const char* text, const char* background);

// The main body colours of the cat and the puppy, which also colour their tray disc.
inline constexpr const char* CAT_ORANGE = "#F97316";
inline constexpr const char* PUPPY_TAN = "#D4863A";
}  // namespace theme

}  // namespace kelvora
