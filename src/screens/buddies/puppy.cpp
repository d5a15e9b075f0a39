// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The puppy buddy: a tan puppy with floppy dark ears and its tongue out, as a table of 27 shapes
// drawn back to front around its centre point.
#include <array>

#include "screens/buddies/figure.h"
#include "screens/buddies/registry.h"
#include "screens/theme/theme.h"

namespace kelvora {

namespace {

using namespace figure;

constexpr Paint tan = theme::PUPPY_TAN;
constexpr Paint dark = "#8B5213";
constexpr Paint light = "#F0B060";
constexpr Paint pink = "#F4A0A0";
constexpr Paint tongue_red = "#D04040";
constexpr Paint white = theme::WHITE;
constexpr Paint navy = theme::NAVY;

constexpr auto round_caps = CapStyle::round;
constexpr auto smoothed = Path::smoothed;

constexpr std::array<FigureShape, 27> PUPPY = {
    // body, then the head over its top
    oval({-75, -30}, {75, 110}, tan, dark, 3),
    oval({-62, -155}, {62, -25}, tan, dark, 3),
    // ears, left then right, hanging over the sides of the head
    polygon({{-60, -130}, {-102, -95}, {-108, -38}, {-92, -22}, {-60, -50}}, dark, dark, 2,
            smoothed),
    polygon({{60, -130}, {102, -95}, {108, -38}, {92, -22}, {60, -50}}, dark, dark, 2, smoothed),
    // muzzle
    oval({-32, -95}, {32, -50}, light, dark, 2),
    // eyes, left then right: white, pupil, glint (pupil and glint keep the default outline)
    oval({-40, -132}, {-12, -108}, white, dark, 2),
    oval({-34, -128}, {-18, -112}, navy),
    oval({-31, -125}, {-27, -121}, white),
    oval({12, -132}, {40, -108}, white, dark, 2),
    oval({18, -128}, {34, -112}, navy),
    oval({21, -125}, {25, -121}, white),
    // nose, tongue and the line down the tongue
    oval({-12, -85}, {12, -70}, navy, dark, 1),
    oval({-10, -62}, {10, -38}, pink, tongue_red, 1),
    line({{0, -50}, {0, -38}}, tongue_red, 2),
    // legs, feet, then three toes on each foot
    oval({-55, 72}, {-18, 132}, tan, dark, 2),
    oval({18, 72}, {55, 132}, tan, dark, 2),
    oval({-58, 118}, {-14, 148}, light, dark, 2),
    oval({14, 118}, {58, 148}, light, dark, 2),
    oval({-43, 136}, {-32, 148}, light, dark, 1),
    oval({-31, 136}, {-20, 148}, light, dark, 1),
    oval({-19, 136}, {-8, 148}, light, dark, 1),
    oval({8, 136}, {19, 148}, light, dark, 1),
    oval({20, 136}, {31, 148}, light, dark, 1),
    oval({32, 136}, {43, 148}, light, dark, 1),
    // tail, with a light stroke along its middle
    line({{72, 60}, {115, 20}, {140, -10}}, tan, 14, smoothed, round_caps),
    line({{72, 60}, {115, 20}, {140, -10}}, light, 6, smoothed, round_caps),
    // chest patch, over the body
    oval({-28, -18}, {28, 30}, light, tan, 1),
};

}  // namespace

void draw_puppy(Canvas& canvas, int cx, int cy) {
  draw_shapes(canvas, PUPPY, cx, cy);
}

}  // namespace kelvora
