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

constexpr Paint TAN = theme::PUPPY_TAN;
constexpr Paint DARK = "#8B5213";
constexpr Paint LIGHT = "#F0B060";
constexpr Paint PINK = "#F4A0A0";
constexpr Paint TONGUE_RED = "#D04040";
constexpr Paint WHITE = theme::WHITE;
constexpr Paint NAVY = theme::NAVY;

constexpr auto ROUND_CAPS = CapStyle::round;
constexpr auto SMOOTHED = Path::smoothed;

constexpr std::array<FigureShape, 27> PUPPY = {
    // body, then the head over its top
    oval({-75, -30}, {75, 110}, TAN, DARK, 3),
    oval({-62, -155}, {62, -25}, TAN, DARK, 3),
    // ears, left then right, hanging over the sides of the head
    polygon({{-60, -130}, {-102, -95}, {-108, -38}, {-92, -22}, {-60, -50}}, DARK, DARK, 2,
            SMOOTHED),
    polygon({{60, -130}, {102, -95}, {108, -38}, {92, -22}, {60, -50}}, DARK, DARK, 2, SMOOTHED),
    // muzzle
    oval({-32, -95}, {32, -50}, LIGHT, DARK, 2),
    // eyes, left then right: white, pupil, glint (pupil and glint keep the default outline)
    oval({-40, -132}, {-12, -108}, WHITE, DARK, 2),
    oval({-34, -128}, {-18, -112}, NAVY),
    oval({-31, -125}, {-27, -121}, WHITE),
    oval({12, -132}, {40, -108}, WHITE, DARK, 2),
    oval({18, -128}, {34, -112}, NAVY),
    oval({21, -125}, {25, -121}, WHITE),
    // nose, tongue and the line down the tongue
    oval({-12, -85}, {12, -70}, NAVY, DARK, 1),
    oval({-10, -62}, {10, -38}, PINK, TONGUE_RED, 1),
    line({{0, -50}, {0, -38}}, TONGUE_RED, 2),
    // legs, feet, then three toes on each foot
    oval({-55, 72}, {-18, 132}, TAN, DARK, 2),
    oval({18, 72}, {55, 132}, TAN, DARK, 2),
    oval({-58, 118}, {-14, 148}, LIGHT, DARK, 2),
    oval({14, 118}, {58, 148}, LIGHT, DARK, 2),
    oval({-43, 136}, {-32, 148}, LIGHT, DARK, 1),
    oval({-31, 136}, {-20, 148}, LIGHT, DARK, 1),
    oval({-19, 136}, {-8, 148}, LIGHT, DARK, 1),
    oval({8, 136}, {19, 148}, LIGHT, DARK, 1),
    oval({20, 136}, {31, 148}, LIGHT, DARK, 1),
    oval({32, 136}, {43, 148}, LIGHT, DARK, 1),
    // tail, with a light stroke along its middle
    line({{72, 60}, {115, 20}, {140, -10}}, TAN, 14, SMOOTHED, ROUND_CAPS),
    line({{72, 60}, {115, 20}, {140, -10}}, LIGHT, 6, SMOOTHED, ROUND_CAPS),
    // chest patch, over the body
    oval({-28, -18}, {28, 30}, LIGHT, TAN, 1),
};

}  // namespace

void draw_puppy(Canvas& canvas, int cx, int cy) {
  draw_shapes(canvas, PUPPY, cx, cy);
}

}  // namespace kelvora
