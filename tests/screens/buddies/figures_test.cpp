// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three buddies: their shapes as added to the canvas, and what they look like once painted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "screens/buddies/pixel_probe.h"
#include "screens/buddies/registry.h"
#include "screens/theme/theme.h"

namespace kelvora {
namespace {

using test::darker_than;
using test::pixel_is;
using test::pixel_name;

const QColor NAVY(theme::NAVY);

void expect_same_item(const CanvasItem& a, const CanvasItem& b, QPointF shift, int index) {
  SCOPED_TRACE("item " + std::to_string(index + 1));
  EXPECT_EQ(a.kind, b.kind);
  ASSERT_EQ(a.points.size(), b.points.size());
  for (std::size_t i = 0; i < a.points.size(); ++i) EXPECT_EQ(a.points[i] + shift, b.points[i]);
  EXPECT_EQ(a.fill, b.fill);
  EXPECT_EQ(a.outline, b.outline);
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.smooth, b.smooth);
  EXPECT_EQ(a.capstyle, b.capstyle);
  EXPECT_EQ(a.start, b.start);
  EXPECT_EQ(a.extent, b.extent);
}

struct Extent {
  int left;  // leftmost and rightmost painted column, topmost painted row, on the break screen
  int right;
  int top;
};

struct FigureCase {
  const char* name;
  DrawFn draw;
  void (*draw_at_default)(Canvas&);  // the call that leaves out the centre point
  Extent extent;
  int tail_pieces_on_picker_edge;  // runs of paint down the picker canvas's right edge
};

// Extents: the figure's reach from its centre (300, 280) with strokes included, as whole pixels
// touched by paint.
const FigureCase FIGURES[] = {
    {"cat", draw_cat, [](Canvas& c) { draw_cat(c); }, {218, 447, 84}, 2},
    {"puppy", draw_puppy, [](Canvas& c) { draw_puppy(c); }, {193, 446, 123}, 1},
    {"banana", draw_banana, [](Canvas& c) { draw_banana(c); }, {197, 408, 117}, 0},
};

class Figure : public testing::TestWithParam<FigureCase> {};

TEST_P(Figure, DefaultsToTheBreakScreenCentreAndMovesUnscaled) {
  Canvas at_default(600, 420);
  Canvas in_picker(240, 320);
  GetParam().draw_at_default(at_default);
  GetParam().draw(in_picker, 120, 200);
  ASSERT_EQ(at_default.items().size(), in_picker.items().size());
  for (std::size_t i = 0; i < in_picker.items().size(); ++i) {
    expect_same_item(at_default.items()[i], in_picker.items()[i], QPointF(-180, -80),
                     static_cast<int>(i));
  }
}

bool painted(const QImage& image, int x, int y) {
  return !pixel_is(image, x, y, NAVY, 8);
}

TEST_P(Figure, ReachesAsFarAsItsShapesAndIsCutBelowOnTheBreakScreen) {
  Canvas canvas(600, 420);
  GetParam().draw(canvas, 300, 280);
  const QImage image = canvas.render();
  int left = 600, right = -1, top = 420;
  for (int y = 0; y < 420; ++y) {
    for (int x = 0; x < 600; ++x) {
      if (!painted(image, x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
    }
  }
  const Extent& expected = GetParam().extent;
  EXPECT_LE(std::abs(left - expected.left), 1) << left;
  EXPECT_LE(std::abs(right - expected.right), 1) << right;
  EXPECT_LE(std::abs(top - expected.top), 1) << top;
  bool bottom_row_painted = false;
  for (int x = 0; x < 600; ++x) bottom_row_painted = bottom_row_painted || painted(image, x, 419);
  EXPECT_TRUE(bottom_row_painted) << "the feet run into the bottom edge";
}

TEST_P(Figure, PickerCanvasShowsTheSamePixelsCutAtItsEdges) {
  Canvas picker(240, 320);
  Canvas screen(600, 420);
  GetParam().draw(picker, 120, 200);
  GetParam().draw(screen, 300, 280);
  const QImage cut = picker.render();
  const QImage window = screen.render().copy(180, 80, 240, 320);
  int worst = 0;
  for (int y = 0; y < 320; ++y) {
    for (int x = 0; x < 240; ++x) {
      const QColor a = cut.pixelColor(x, y);
      const QColor b = window.pixelColor(x, y);
      worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                        std::abs(a.blue() - b.blue())});
    }
  }
  // Antialiasing rounds a few edge pixels differently at other absolute coordinates; anything
  // moved, scaled or cut in the wrong place differs by far more.
  EXPECT_LE(worst, 12);

  int bottom = 0, right_runs = 0;
  bool in_run = false;
  for (int x = 0; x < 240; ++x) bottom += painted(cut, x, 319);
  for (int y = 0; y < 320; ++y) {
    const bool now = painted(cut, 239, y);
    right_runs += now && !in_run;
    in_run = now;
  }
  EXPECT_GT(bottom, 0) << "the legs run into the bottom edge";
  // The cat's tail leaves the canvas and its tip comes back in: two pieces on the edge; the
  // puppy's runs into it once; the banana keeps clear of it.
  EXPECT_EQ(right_runs, GetParam().tail_pieces_on_picker_edge);
}

INSTANTIATE_TEST_SUITE_P(Buddies, Figure, testing::ValuesIn(FIGURES),
                         [](const auto& info) { return std::string(info.param.name); });

// --- painted figures --------------------------------------------------------------------------

QImage rendered(DrawFn draw) {
  Canvas canvas(600, 420);
  draw(canvas, 300, 280);
  return canvas.render();
}

// The puppy's tail is a line with round caps: paint reaches past its last point (440, 270)
// along its direction, where a flat cap would leave Navy.
TEST(PuppyFigure, TailEndsInARoundCap) {
  const QImage image = rendered(draw_puppy);
  // Half the width (7) past the end the cap still paints the tail's colour; a pixel beyond it
  // is Navy again.
  EXPECT_TRUE(pixel_is(image, 443, 266, QColor(theme::PUPPY_TAN), 4))
      << pixel_name(image, 443, 266);
  EXPECT_TRUE(pixel_is(image, 445, 264, NAVY)) << pixel_name(image, 445, 264);
}

TEST(CatFigure, PaintsItsBodyAndOutlinedNavyPupils) {
  const QImage image = rendered(draw_cat);
  EXPECT_TRUE(pixel_is(image, 300, 310, QColor("#F97316"))) << pixel_name(image, 300, 310);
  EXPECT_TRUE(pixel_is(image, 278, 170, NAVY)) << pixel_name(image, 278, 170);
  // The pupil's left edge at x = 270: its black ring makes it darker than Navy and than white.
  bool ring = false;
  for (int x = 267; x <= 273; ++x) ring = ring || darker_than(image, x, 170, NAVY, 8);
  EXPECT_TRUE(ring);
}

TEST(BananaFigure, CheeksHaveNoOutline) {
  const QImage image = rendered(draw_banana);
  const QColor pink("#F4A0A0");
  const QColor yellow(theme::SUN);
  const QColor floor(std::min(pink.red(), yellow.red()), std::min(pink.green(), yellow.green()),
                     std::min(pink.blue(), yellow.blue()));
  EXPECT_TRUE(pixel_is(image, 282, 249, pink)) << pixel_name(image, 282, 249);
  EXPECT_TRUE(pixel_is(image, 338, 249, pink)) << pixel_name(image, 338, 249);
  // Across the left cheek's left edge and the right cheek's top edge, over the body, nothing is
  // darker than the pink and the yellow it blends: a default black outline would be.
  for (int x = 268; x <= 276; ++x) {
    EXPECT_FALSE(darker_than(image, x, 249, floor, 3)) << x << " " << pixel_name(image, x, 249);
  }
  for (int y = 238; y <= 246; ++y) {
    EXPECT_FALSE(darker_than(image, 338, y, floor, 3)) << y << " " << pixel_name(image, 338, y);
  }
}

TEST(BananaFigure, BodyIsLowestOnlyAtTheMiddleOfItsClosingEdge) {
  Canvas canvas(600, 420);
  draw_banana(canvas, 300, 280);
  const CanvasItem& body = canvas.items()[0];
  const auto path = Canvas::outline_path(body.points, body.smooth, true);
  int lowest = 0;
  for (const QPointF& p : path) {
    EXPECT_LE(p.y(), 380);
    if (p.y() < 380) continue;
    ++lowest;
    EXPECT_DOUBLE_EQ(p.x(), 292.5);
  }
  EXPECT_EQ(lowest, 1);

  const QImage image = canvas.render();
  const QColor rim("#C4A800");
  EXPECT_TRUE(pixel_is(image, 292, 380, rim)) << pixel_name(image, 292, 380);
  EXPECT_TRUE(pixel_is(image, 292, 381, rim)) << pixel_name(image, 292, 381);
  EXPECT_TRUE(pixel_is(image, 292, 383, NAVY)) << pixel_name(image, 292, 383);
  // The bottom-left vertex itself lies outside the smoothed body.
  EXPECT_TRUE(pixel_is(image, 255, 379, NAVY)) << pixel_name(image, 255, 379);
}

}  // namespace
}  // namespace kelvora
