// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The banana buddy: a banana standing on end with sunglasses, arms and legs, as a table of 17
// shapes drawn back to front around its centre point.
#include <array>

#include "screens/buddies/figure.h"
#include "screens/buddies/registry.h"
#include "screens/theme/theme.h"

namespace kelvora {

namespace {

using namespace figure;

constexpr Paint YELLOW = theme::SUN;
constexpr Paint DARK = "#C4A800";
constexpr Paint BROWN = "#7B4F00";
constexpr Paint GREEN = "#BCE094";
constexpr Paint PINK = "#F4A0A0";
constexpr Paint HIGHLIGHT = "#FFF8A0";
constexpr Paint NAVY = theme::NAVY;

constexpr auto ROUND_CAPS = CapStyle::round;
constexpr auto SMOOTHED = Path::smoothed;

// The face is laid out around a point 10 px right of and 40 px above the centre point.
constexpr int FX = 10;
constexpr int FY = -40;

constexpr std::array<FigureShape, 17> BANANA = {
    // body: up the left side from the bottom left, over the top, down to the bottom right
    polygon({{-45, 100},
             {-55, 40},
             {-50, -20},
             {-35, -80},
             {-10, -135},
             {15, -150},
             {40, -145},
             {55, -120},
             {50, -60},
             {40, 20},
             {35, 80},
             {30, 100}},
            YELLOW, DARK, 4, SMOOTHED),
    // the stem's end, then the highlight
    oval({5, -162}, {30, -140}, GREEN, BROWN, 2),
    line({{-18, -115}, {18, -105}, {24, -45}}, HIGHLIGHT, 4, SMOOTHED, ROUND_CAPS),
    // sunglasses: left lens, right lens, bridge
    rectangle({FX - 30, FY - 22}, {FX - 6, FY - 4}, NAVY, BROWN, 1),
    rectangle({FX + 6, FY - 22}, {FX + 30, FY - 4}, NAVY, BROWN, 1),
    line({{FX - 6, FY - 13}, {FX + 6, FY - 13}}, BROWN, 2),
    // smiling mouth along the bottom of its box
    arc({FX - 22, FY + 2}, {FX + 22, FY + 30}, NAVY, 3, 200, 140),
    // cheeks, with no outline at all
    oval({FX - 38, FY + 2}, {FX - 18, FY + 16}, PINK, NO_PAINT),
    oval({FX + 18, FY + 2}, {FX + 38, FY + 16}, PINK, NO_PAINT),
    // arms and hands, left then right
    line({{-42, 10}, {-80, -20}, {-90, -50}}, YELLOW, 8, SMOOTHED, ROUND_CAPS),
    oval({-102, -62}, {-76, -38}, YELLOW, DARK, 2),
    line({{42, -10}, {80, -40}, {95, -70}}, YELLOW, 8, SMOOTHED, ROUND_CAPS),
    oval({82, -84}, {108, -58}, YELLOW, DARK, 2),
    // legs and feet, left then right
    line({{-20, 100}, {-30, 145}}, YELLOW, 10, SMOOTHED, ROUND_CAPS),
    oval({-42, 140}, {-16, 160}, YELLOW, DARK, 2),
    line({{15, 100}, {20, 145}}, YELLOW, 10, SMOOTHED, ROUND_CAPS),
    oval({8, 140}, {34, 160}, YELLOW, DARK, 2),
};

}  // namespace

void draw_banana(Canvas& canvas, int cx, int cy) {
  draw_shapes(canvas, BANANA, cx, cy);
}

}  // namespace kelvora
