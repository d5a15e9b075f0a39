// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cat buddy: an orange cat, upright and facing the viewer, as a table of 28 shapes drawn
// back to front around its centre point.
#include <array>

#include "screens/buddies/figure.h"
#include "screens/buddies/registry.h"
#include "screens/theme/theme.h"

namespace kelvora {

namespace {

using namespace figure;

constexpr Paint ORANGE = theme::CAT_ORANGE;
constexpr Paint DARK = "#C2490A";
constexpr Paint LIGHT = "#F4A261";
constexpr Paint WHITE = theme::WHITE;
constexpr Paint NAVY = theme::NAVY;
constexpr Paint DEEP_PINK = theme::DEEP_PINK;

constexpr auto ROUND_CAPS = CapStyle::round;
constexpr auto SMOOTHED = Path::smoothed;

constexpr std::array<FigureShape, 28> CAT = {
    // body, then the head over its top
    oval({-80, -40}, {80, 100}, ORANGE, DARK, 3),
    oval({-65, -160}, {65, -30}, ORANGE, DARK, 3),
    // ears, left then right: outer ear, then the inner ear without outline
    polygon({{-52, -140}, {-80, -195}, {-18, -155}}, ORANGE, DARK, 2),
    polygon({{-52, -143}, {-74, -182}, {-20, -155}}, LIGHT),
    polygon({{52, -140}, {80, -195}, {18, -155}}, ORANGE, DARK, 2),
    polygon({{52, -143}, {74, -182}, {20, -155}}, LIGHT),
    // eyes, left then right: white, pupil, glint (pupil and glint keep the default outline)
    oval({-36, -122}, {-8, -98}, WHITE, DARK, 2),
    oval({-30, -118}, {-14, -102}, NAVY),
    oval({-27, -115}, {-23, -111}, WHITE),
    oval({8, -122}, {36, -98}, WHITE, DARK, 2),
    oval({14, -118}, {30, -102}, NAVY),
    oval({17, -115}, {21, -111}, WHITE),
    // nose and mouth
    polygon({{-5, -88}, {5, -88}, {0, -82}}, DEEP_PINK),
    line({{0, -82}, {-13, -73}}, DARK, 2, SMOOTHED),
    line({{0, -82}, {13, -73}}, DARK, 2, SMOOTHED),
    // whiskers, rising 5 px towards their outer ends
    line({{-20, -90}, {-68, -95}}, DARK, 2),
    line({{20, -90}, {68, -95}}, DARK, 2),
    line({{-20, -82}, {-70, -87}}, DARK, 2),
    line({{20, -82}, {70, -87}}, DARK, 2),
    // legs, then feet
    oval({-55, 75}, {-18, 130}, ORANGE, DARK, 2),
    oval({18, 75}, {55, 130}, ORANGE, DARK, 2),
    oval({-58, 120}, {-14, 148}, LIGHT, DARK, 2),
    oval({14, 120}, {58, 148}, LIGHT, DARK, 2),
    // tail, with a light stroke along its middle
    line({{75, 80}, {130, 30}, {148, -20}, {118, -48}}, ORANGE, 13, SMOOTHED, ROUND_CAPS),
    line({{75, 80}, {130, 30}, {148, -20}, {118, -48}}, LIGHT, 6, SMOOTHED, ROUND_CAPS),
    // stripes on chin, throat and chest
    line({{-22, -55}, {22, -65}}, DARK, 3),
    line({{-26, -38}, {26, -48}}, DARK, 3),
    line({{-18, -20}, {18, -28}}, DARK, 3),
};

}  // namespace

void draw_cat(Canvas& canvas, int cx, int cy) {
  draw_shapes(canvas, CAT, cx, cy);
}

}  // namespace kelvora
