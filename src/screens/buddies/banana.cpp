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

constexpr Paint yellow = theme::SUN;
constexpr Paint dark = "#C4A800";
constexpr Paint brown = "#7B4F00";
constexpr Paint green = "#BCE094";
constexpr Paint pink = "#F4A0A0";
constexpr Paint highlight = "#FFF8A0";
constexpr Paint navy = theme::NAVY;

constexpr auto round_caps = CapStyle::round;
constexpr auto smoothed = Path::smoothed;

// The face is laid out around a point 10 px right of and 40 px above the centre point.
constexpr int fx = 10;
constexpr int fy = -40;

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
            yellow, dark, 4, smoothed),
    // the stem's end, then the highlight
    oval({5, -162}, {30, -140}, green, brown, 2),
    line({{-18, -115}, {18, -105}, {24, -45}}, highlight, 4, smoothed, round_caps),
    // sunglasses: left lens, right lens, bridge
    rectangle({fx - 30, fy - 22}, {fx - 6, fy - 4}, navy, brown, 1),
    rectangle({fx + 6, fy - 22}, {fx + 30, fy - 4}, navy, brown, 1),
    line({{fx - 6, fy - 13}, {fx + 6, fy - 13}}, brown, 2),
    // smiling mouth along the bottom of its box
    arc({fx - 22, fy + 2}, {fx + 22, fy + 30}, navy, 3, 200, 140),
    // cheeks, with no outline at all
    oval({fx - 38, fy + 2}, {fx - 18, fy + 16}, pink, NO_PAINT),
    oval({fx + 18, fy + 2}, {fx + 38, fy + 16}, pink, NO_PAINT),
    // arms and hands, left then right
    line({{-42, 10}, {-80, -20}, {-90, -50}}, yellow, 8, smoothed, round_caps),
    oval({-102, -62}, {-76, -38}, yellow, dark, 2),
    line({{42, -10}, {80, -40}, {95, -70}}, yellow, 8, smoothed, round_caps),
    oval({82, -84}, {108, -58}, yellow, dark, 2),
    // legs and feet, left then right
    line({{-20, 100}, {-30, 145}}, yellow, 10, smoothed, round_caps),
    oval({-42, 140}, {-16, 160}, yellow, dark, 2),
    line({{15, 100}, {20, 145}}, yellow, 10, smoothed, round_caps),
    oval({8, 140}, {34, 160}, yellow, dark, 2),
};

}  // namespace

void draw_banana(Canvas& canvas, int cx, int cy) {
  draw_shapes(canvas, BANANA, cx, cy);
}

}  // namespace kelvora
