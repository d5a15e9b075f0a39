// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Small helpers for reading colours back out of rendered canvases.
#pragma once

#include <QColor>
#include <QImage>
#include <string>

namespace kelvora::test {

// True when every channel of the pixel at (x, y) is within `tolerance` of `expected`.
bool pixel_is(const QImage& image, int x, int y, const QColor& expected, int tolerance = 2);

// "#rrggbb" of the pixel, for failure messages.
std::string pixel_name(const QImage& image, int x, int y);

// True when the pixel is darker than `colour` in every channel by at least `margin`.
bool darker_than(const QImage& image, int x, int y, const QColor& colour, int margin);

}  // namespace kelvora::test
