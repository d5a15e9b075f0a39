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

constexpr Paint orange = theme::CAT_ORANGE;
constexpr Paint dark = "#C2490A";
constexpr Paint light = "#F4A261";
constexpr Paint white = theme::WHITE;
constexpr Paint navy = theme::NAVY;
constexpr Paint deep_pink = theme::DEEP_PINK;

constexpr auto round_caps = CapStyle::round;
constexpr auto smoothed = Path::smoothed;

constexpr std::array<FigureShape, 28> CAT = {
    // body, then the head over its top
    oval({-80, -40}, {80, 100}, orange, dark, 3),
    oval({-65, -160}, {65, -30}, orange, dark, 3),
    // ears, left then right: outer ear, then the inner ear without outline
    polygon({{-52, -140}, {-80, -195}, {-18, -155}}, orange, dark, 2),
    polygon({{-52, -143}, {-74, -182}, {-20, -155}}, light),
    polygon({{52, -140}, {80, -195}, {18, -155}}, orange, dark, 2),
    polygon({{52, -143}, {74, -182}, {20, -155}}, light),
    // eyes, left then right: white, pupil, glint (pupil and glint keep the default outline)
    oval({-36, -122}, {-8, -98}, white, dark, 2),
    oval({-30, -118}, {-14, -102}, navy),
    oval({-27, -115}, {-23, -111}, white),
    oval({8, -122}, {36, -98}, white, dark, 2),
    oval({14, -118}, {30, -102}, navy),
    oval({17, -115}, {21, -111}, white),
    // nose and mouth
    polygon({{-5, -88}, {5, -88}, {0, -82}}, deep_pink),
    line({{0, -82}, {-13, -73}}, dark, 2, smoothed),
    line({{0, -82}, {13, -73}}, dark, 2, smoothed),
    // whiskers, rising 5 px towards their outer ends
    line({{-20, -90}, {-68, -95}}, dark, 2),
    line({{20, -90}, {68, -95}}, dark, 2),
    line({{-20, -82}, {-70, -87}}, dark, 2),
    line({{20, -82}, {70, -87}}, dark, 2),
    // legs, then feet
    oval({-55, 75}, {-18, 130}, orange, dark, 2),
    oval({18, 75}, {55, 130}, orange, dark, 2),
    oval({-58, 120}, {-14, 148}, light, dark, 2),
    oval({14, 120}, {58, 148}, light, dark, 2),
    // tail, with a light stroke along its middle
    line({{75, 80}, {130, 30}, {148, -20}, {118, -48}}, orange, 13, smoothed, round_caps),
    line({{75, 80}, {130, 30}, {148, -20}, {118, -48}}, light, 6, smoothed, round_caps),
    // stripes on chin, throat and chest
    line({{-22, -55}, {22, -65}}, dark, 3),
    line({{-26, -38}, {26, -48}}, dark, 3),
    line({{-18, -20}, {18, -28}}, dark, 3),
};

}  // namespace

void draw_cat(Canvas& canvas, int cx, int cy) {
  draw_shapes(canvas, CAT, cx, cy);
}

}  // namespace kelvora
