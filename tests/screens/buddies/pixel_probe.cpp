// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pixel read-back helpers shared by the canvas and figure tests.
#include "screens/buddies/pixel_probe.h"

#include <cstdlib>

namespace kelvora::test {

// Reads single rendered pixels back through QImage::pixelColor and judges or names them by red,
// green and blue alone, so alpha has no influence. The coordinates go to QImage as given; callers
// pass points inside the image.
bool pixel_is(const QImage& image, int x, int y, const QColor& expected, int tolerance) {
  const QColor actual = image.pixelColor(x, y);
  return std::abs(actual.red() - expected.red()) <= tolerance &&
         std::abs(actual.green() - expected.green()) <= tolerance &&
         std::abs(actual.blue() - expected.blue()) <= tolerance;
}

std::string pixel_name(const QImage& image, int x, int y) {
  return image.pixelColor(x, y).name().toStdString();
}

bool darker_than(const QImage& image, int x, int y, const QColor& colour, int margin) {
  const QColor actual = image.pixelColor(x, y);
  // With a margin of 10 against a red of 50, an actual red of 40 passes and 41 fails.
  return actual.red() + margin <= colour.red() && actual.green() + margin <= colour.green() &&
         actual.blue() + margin <= colour.blue();
}

}  // namespace kelvora::test
