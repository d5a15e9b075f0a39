// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas's drawing rules: resolved defaults, smoothing, arcs, strokes, caps and clipping.
#include "screens/buddies/canvas.h"

#include <gtest/gtest.h>

#include <QtMath>
#include <cmath>
#include <stdexcept>

#include "screens/buddies/pixel_probe.h"
#include "screens/theme/theme.h"

namespace kelvora {
namespace {

using test::pixel_is;
using test::pixel_name;

// Tests Canvas at three levels: the points that outline_path computes, the items that the create
// calls store, and the pixels that render paints from those items. The smoothing tests compare
// paths with a separately written curve formula. The option tests read back items() without
// painting. The painting and arc tests sample single pixels on either side of an expected edge,
// with ring and on_circle sharing one circle so that angles and radii can be turned into pixel
// positions.
const QColor NAVY(theme::NAVY);
const QColor WHITE(Qt::white);
const QColor BLACK(Qt::black);

double distance(QPointF a, QPointF b) {
  return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Quadratic Bézier point: t = 0 gives from, t = 1 gives to, and control only pulls the curve. For
// (0, 0), (60, 90), (120, 30) at t = 0.5 the weights are 1/4, 1/2 and 1/4, giving (60, 52.5).
QPointF quadratic(QPointF from, QPointF control, QPointF to, double t) {
  return (1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to;
}

// --- smoothing --------------------------------------------------------------------------------

TEST(Smoothing, ThreePointLineIsOnePieceFromFirstToLastPoint) {
  const std::vector<QPointF> points = {{0, 0}, {60, 90}, {120, 30}};
  const auto path = Canvas::outline_path(points, true, false);
  // Twelve segments need thirteen points. The check must stop the test on failure, since the loop
  // reads path[0] to path[12].
  ASSERT_EQ(path.size(), 13u);  // one piece of 12 straight segments
  for (int k = 0; k <= 12; ++k) {
    const QPointF expected = quadratic(points[0], points[1], points[2], k / 12.0);
    EXPECT_LT(distance(path[k], expected), 1e-9) << "point " << k;
  }
  EXPECT_EQ(path.front(), points.front());
  EXPECT_EQ(path.back(), points.back());
}

TEST(Smoothing, LongerLineKeepsItsEndsAndJoinsPiecesAtSegmentMidpoints) {
  const std::vector<QPointF> points = {{0, 0}, {40, 80}, {100, 80}, {140, 0}, {200, 40}};
  const auto path = Canvas::outline_path(points, true, false);
  // Neighbouring pieces share their joint, so three pieces give 36 segments and 37 points, and the
  // joints fall at indexes 12 and 24.
  ASSERT_EQ(path.size(), 3u * 12 + 1);  // pieces at the three inner points only
  EXPECT_EQ(path.front(), points.front());
  EXPECT_EQ(path.back(), points.back());
  // With these points the joints are (70, 80) and (120, 40). Halfway between them, path[18] is
  // (97.5, 70), pulled towards the vertex (100, 80).
  EXPECT_LT(distance(path[12], (points[1] + points[2]) / 2), 1e-9);
  EXPECT_LT(distance(path[24], (points[2] + points[3]) / 2), 1e-9);
  // The second piece is controlled by its own vertex.
  EXPECT_LT(distance(path[18], quadratic((points[1] + points[2]) / 2, points[2],
                                         (points[2] + points[3]) / 2, 0.5)),
            1e-9);
}

// There is no inner point to act as a control, so the two points come back as they are, without
// being split into segments.
TEST(Smoothing, TwoPointLineStaysStraight) {
  const std::vector<QPointF> points = {{10, 20}, {90, 5}};
  EXPECT_EQ(Canvas::outline_path(points, true, false), points);
}

TEST(Smoothing, UnsmoothedPathsAreTheirPoints) {
  const std::vector<QPointF> points = {{0, 0}, {60, 90}, {120, 30}, {10, 50}};
  EXPECT_EQ(Canvas::outline_path(points, false, false), points);
  // An unsmoothed closed path does not repeat its first point at the end; the caller has to close
  // it.
  EXPECT_EQ(Canvas::outline_path(points, false, true), points);
}

TEST(Smoothing, ClosedPolygonRunsThroughEveryEdgeMidpointAndNoVertex) {
  // Uneven on purpose, so a piece placed at the wrong vertex or edge cannot pass by chance.
  const std::vector<QPointF> vertices = {{-45, 100}, {-55, 40}, {-10, -135}, {55, -120}, {30, 100}};
  const auto path = Canvas::outline_path(vertices, true, true);
  const std::size_t n = vertices.size();
  // Unlike an open line, a closed path has no extra end point: five vertices give 60 points, and
  // the last segment leads back to path[0].
  ASSERT_EQ(path.size(), n * 12);  // 12 segments a piece, one piece per vertex

  for (std::size_t i = 0; i < n; ++i) {
    // The modulo pairs the last vertex with the first, so the closing edge is tested like the
    // others.
    const QPointF mid = (vertices[i] + vertices[(i + 1) % n]) / 2;
    double nearest = 1e9;
    for (const QPointF& p : path) nearest = std::min(nearest, distance(p, mid));
    EXPECT_LT(nearest, 1e-9) << "edge " << i << (i + 1 == n ? " (the closing edge)" : "");
  }
  for (std::size_t i = 0; i < n; ++i) {
    for (const QPointF& p : path) {
      EXPECT_GT(distance(p, vertices[i]), 1.0) << "vertex " << i;
    }
  }
  // Pieces meet at midpoints every 12 segments.
  for (std::size_t piece = 0; piece < n; ++piece) {
    const QPointF start = path[piece * 12];
    // Adding n before subtracting 1 keeps the unsigned index from wrapping at piece 0, where (0 +
    // 5 - 1) % 5 selects vertex 4. Piece 0 therefore starts on the closing edge, at (-7.5, 100).
    const QPointF a = vertices[(piece + n - 1) % n];
    EXPECT_LT(distance(start, (a + vertices[piece]) / 2), 1e-9) << "piece " << piece;
  }
}

// The repeated point has to be dropped before smoothing. Kept as a fourth vertex it would add a
// piece of its own, 48 points instead of 36, and a closing edge of zero length.
TEST(Smoothing, RepeatingTheFirstVertexDoesNotChangeAClosedShape) {
  const std::vector<QPointF> open = {{0, 0}, {100, 0}, {50, 80}};
  const std::vector<QPointF> repeated = {{0, 0}, {100, 0}, {50, 80}, {0, 0}};
  EXPECT_EQ(Canvas::outline_path(repeated, true, true), Canvas::outline_path(open, true, true));
}

// --- options and their defaults ---------------------------------------------------------------

struct DefaultsCase {
  // An empty fill or outline here means that the stored item must have no such colour, not that
  // the check is skipped.
  const char* name;
  ShapeKind kind;
  std::optional<QColor> fill;
  std::optional<QColor> outline;
};

class ShapeDefaults : public testing::TestWithParam<DefaultsCase> {};

// Lets one parameterised test reach all five create calls. The box kinds share the corners (10,
// 10) and (50, 40); polygon and line share three points, enough for either.
void create(Canvas& canvas, ShapeKind kind, const ShapeOptions& options) {
  const std::vector<QPointF> points = {{10, 10}, {50, 10}, {30, 40}};
  switch (kind) {
    case ShapeKind::oval:
      return canvas.create_oval(10, 10, 50, 40, options);
    case ShapeKind::rectangle:
      return canvas.create_rectangle(10, 10, 50, 40, options);
    case ShapeKind::arc:
      return canvas.create_arc(10, 10, 50, 40, options);
    case ShapeKind::polygon:
      return canvas.create_polygon(points, options);
    case ShapeKind::line:
      return canvas.create_line(points, options);
  }
}

TEST_P(ShapeDefaults, OptionsNotGivenTakeTheShapeKindsDefaults) {
  const DefaultsCase& c = GetParam();
  Canvas canvas(60, 60);
  create(canvas, c.kind, {});
  // Stops the test before items()[0] is read from an empty list.
  ASSERT_EQ(canvas.items().size(), 1u);
  const CanvasItem& item = canvas.items()[0];
  EXPECT_EQ(item.kind, c.kind);
  EXPECT_EQ(item.fill, c.fill);
  EXPECT_EQ(item.outline, c.outline);
  EXPECT_EQ(item.width, 1);
  EXPECT_FALSE(item.smooth);
  EXPECT_EQ(item.capstyle, CapStyle::butt);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShapeDefaults,
    testing::Values(DefaultsCase{"oval", ShapeKind::oval, std::nullopt, QColor(Qt::black)},
                    DefaultsCase{"rectangle", ShapeKind::rectangle, std::nullopt,
                                 QColor(Qt::black)},
                    DefaultsCase{"arc", ShapeKind::arc, std::nullopt, QColor(Qt::black)},
                    DefaultsCase{"polygon", ShapeKind::polygon, QColor(Qt::black), std::nullopt},
                    DefaultsCase{"line", ShapeKind::line, QColor(Qt::black), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeOptions, EmptyColourMeansNoneAndGivenColoursAreKept) {
  Canvas canvas(60, 60);
  ShapeOptions options;
  options.fill = "#F4A0A0";
  options.outline = "";
  canvas.create_oval(0, 0, 10, 10, options);
  // The same options object is changed and used again. The first item is checked only afterwards,
  // so the test also shows that an item keeps its own resolved colours.
  options.fill = "";
  options.outline = "white";
  options.width = 3;
  canvas.create_polygon({{0, 0}, {10, 0}, {5, 5}}, options);

  const auto& items = canvas.items();
  EXPECT_EQ(items[0].fill, QColor(0xF4, 0xA0, 0xA0));
  EXPECT_EQ(items[0].outline, std::nullopt);
  EXPECT_EQ(items[1].fill, std::nullopt);
  EXPECT_EQ(items[1].outline, QColor(Qt::white));
  EXPECT_EQ(items[1].width, 3);
}

// The corners are given bottom-right first. The stored points must be the smaller x and y, then
// the larger ones, so (50, 40, 10, 5) becomes (10, 5) and (50, 40).
TEST(ShapeOptions, BoxCornersAreNormalised) {
  Canvas canvas(60, 60);
  canvas.create_oval(50, 40, 10, 5);
  EXPECT_EQ(canvas.items()[0].points, (std::vector<QPointF>{{10, 5}, {50, 40}}));
}

TEST(ShapeOptions, RefusesWhatIsNotAColourOrNotEnoughPoints) {
  Canvas canvas(60, 60);
  // Five digits, letters that are not hex, a colour name and seven digits. Although "white" is
  // accepted elsewhere in these tests, "red" is not, so names in general are no valid input.
  for (const char* bad : {"#12345", "#GGGGGG", "red", "#1234567"}) {
    ShapeOptions options;
    options.fill = bad;
    EXPECT_THROW(canvas.create_oval(0, 0, 10, 10, options), std::invalid_argument) << bad;
  }
  EXPECT_THROW(canvas.create_polygon({{0, 0}, {10, 10}}), std::invalid_argument);
  EXPECT_THROW(canvas.create_line({{0, 0}}), std::invalid_argument);
  // A refused call must leave no half-made item behind, so the checks have to come before anything
  // is added to the list.
  EXPECT_TRUE(canvas.items().empty());
}

// --- painting ---------------------------------------------------------------------------------

TEST(Painting, RenderIsTheCanvasSizeOnItsBackground) {
  Canvas canvas(37, 23);
  QImage image = canvas.render();
  EXPECT_EQ(image.size(), QSize(37, 23));
  EXPECT_TRUE(pixel_is(image, 0, 0, NAVY, 0));
  // The last column and row of a 37 by 23 image, so the background has to reach the far corner.
  EXPECT_TRUE(pixel_is(image, 36, 22, NAVY, 0));

  // The background may change between renders; the next render must use the new colour.
  canvas.set_background(Qt::white);
  image = canvas.render();
  EXPECT_TRUE(pixel_is(image, 18, 11, WHITE, 0));
}

TEST(Painting, StrokesAreCentredOnTheEdgeAndUnfilledShapesShowWhatIsBeneath) {
  Canvas canvas(80, 80);
  ShapeOptions options;
  options.outline = "white";
  options.width = 4;
  canvas.create_rectangle(20, 20, 60, 60, options);  // stroke spans 18..22 on the left edge
  const QImage image = canvas.render();
  EXPECT_TRUE(pixel_is(image, 18, 40, WHITE)) << pixel_name(image, 18, 40);
  EXPECT_TRUE(pixel_is(image, 21, 40, WHITE)) << pixel_name(image, 21, 40);
  // Pixel column n covers n to n + 1, so 18 and 21 are the outermost columns of the stroke, 17
  // lies just outside it and 23 is clear of it on the inner side.
  EXPECT_TRUE(pixel_is(image, 17, 40, NAVY)) << pixel_name(image, 17, 40);
  EXPECT_TRUE(pixel_is(image, 23, 40, NAVY)) << pixel_name(image, 23, 40);
  EXPECT_TRUE(pixel_is(image, 40, 40, NAVY)) << "no fill unless one is given";
}

TEST(Painting, LaterShapesCoverEarlierOnes) {
  Canvas canvas(40, 40);
  ShapeOptions white;
  white.fill = "white";
  ShapeOptions pink;
  pink.fill = theme::PINK;
  canvas.create_rectangle(0, 0, 30, 30, white);
  canvas.create_rectangle(10, 10, 40, 40, pink);
  const QImage image = canvas.render();
  // (5, 5) lies in the first square only and (20, 20) in both, so the second check depends on the
  // order of creation. Both points keep away from the edges, where the default black outlines run.
  EXPECT_TRUE(pixel_is(image, 5, 5, WHITE));
  EXPECT_TRUE(pixel_is(image, 20, 20, QColor(theme::PINK)));
}

struct CapCase {
  const char* name;
  CapStyle cap;
  bool painted_beyond_end;
};

class LineCaps : public testing::TestWithParam<CapCase> {};

// The stroke is 10 wide around y = 50, so a round cap adds a half disc of radius 5 beyond each
// end. Pixels 16 and 83 have their centres 3.5 beyond the ends at 20 and 80, inside such a cap but
// clear of a flat end.
TEST_P(LineCaps, ButtCapsEndFlatAtTheEndPointAndRoundCapsReachBeyond) {
  Canvas canvas(100, 100);
  ShapeOptions options;
  options.fill = "white";
  options.width = 10;
  options.capstyle = GetParam().cap;
  canvas.create_line({{20, 50}, {80, 50}}, options);
  const QImage image = canvas.render();
  EXPECT_TRUE(pixel_is(image, 50, 46, WHITE));
  EXPECT_TRUE(pixel_is(image, 21, 50, WHITE));
  const QColor beyond = GetParam().painted_beyond_end ? WHITE : NAVY;
  EXPECT_TRUE(pixel_is(image, 16, 50, beyond)) << pixel_name(image, 16, 50);
  EXPECT_TRUE(pixel_is(image, 83, 50, beyond)) << pixel_name(image, 83, 50);
}

INSTANTIATE_TEST_SUITE_P(Caps, LineCaps,
                         testing::Values(CapCase{"butt", CapStyle::butt, false},
                                         CapCase{"round", CapStyle::round, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pixel whose centre lies on the circle of radius r around (60, 60) at `degrees`
// (counter-clockwise from 3 o'clock, y growing downwards).
QPoint on_circle(double degrees, double r) {
  const double a = qDegreesToRadians(degrees);
  // Flooring picks the pixel that contains the point, and the sine is subtracted because y grows
  // downwards. For 45° and radius 50 the point is about (95.4, 24.6), so the pixel is (95, 24).
  return QPoint(static_cast<int>(std::floor(60 + r * std::cos(a))),
                static_cast<int>(std::floor(60 - r * std::sin(a))));
}

// The box from 10 to 110 puts the circle's centre at (60, 60) with radius 50, matching on_circle.
// A width of 8 spreads the stroke over radii 46 to 54.
QImage ring(double start, double extent) {
  Canvas canvas(120, 120);
  ShapeOptions options;
  options.outline = "white";
  options.width = 8;
  options.start = start;
  options.extent = extent;
  canvas.create_arc(10, 10, 110, 110, options);
  return canvas.render();
}

TEST(Arcs, NegativeExtentRunsClockwiseFromTheStart) {
  const QImage image = ring(90, -90);  // 12 o'clock to 3 o'clock
  const QPoint top_right = on_circle(45, 50);
  EXPECT_TRUE(pixel_is(image, top_right.x(), top_right.y(), WHITE));
  for (double degrees : {135.0, 225.0, 315.0}) {
    const QPoint p = on_circle(degrees, 50);
    EXPECT_TRUE(pixel_is(image, p.x(), p.y(), NAVY))
        << degrees << "° " << pixel_name(image, p.x(), p.y());
  }
  // Flat ends: nothing left of 12 o'clock, nothing below 3 o'clock.
  EXPECT_TRUE(pixel_is(image, 56, 12, NAVY)) << pixel_name(image, 56, 12);
  // Pixels 56 and 63 in row 12 have their centres 3.5 to either side of 12 o'clock and both lie
  // within the stroke's radii. Only the flat end tells them apart; a cap reaching out by half the
  // width, 4, would paint the left one too.
  EXPECT_TRUE(pixel_is(image, 63, 12, WHITE)) << pixel_name(image, 63, 12);
  EXPECT_TRUE(pixel_is(image, 106, 63, NAVY)) << pixel_name(image, 106, 63);
}

TEST(Arcs, PositiveExtentRunsCounterClockwise) {
  // The arc runs from 200° to 340°, so it passes 270° at the bottom and never reaches 90° at the
  // top.
  const QImage image = ring(200, 140);  // through 6 o'clock, as the banana's smile
  const QPoint bottom = on_circle(270, 50);
  const QPoint top = on_circle(90, 50);
  EXPECT_TRUE(pixel_is(image, bottom.x(), bottom.y(), WHITE));
  EXPECT_TRUE(pixel_is(image, top.x(), top.y(), NAVY));
  EXPECT_TRUE(pixel_is(image, 60, 60, NAVY)) << "an arc has no fill and no radii";
}

TEST(Arcs, FullExtentCoversTheWholeCircleBetweenRadii46And54) {
  // A full turn has to survive in both directions; an extent reduced modulo 360 would become 0 and
  // paint nothing.
  for (double extent : {-360.0, 360.0}) {
    const QImage image = ring(90, extent);
    for (double degrees = 0; degrees < 360; degrees += 15) {
      const QPoint p = on_circle(degrees, 50);
      EXPECT_TRUE(pixel_is(image, p.x(), p.y(), WHITE)) << extent << " at " << degrees << "°";
    }
    // Radii 44 and 56 lie 2 pixels off the stroke's edges at 46 and 54, far enough for
    // antialiasing not to tint them.
    const QPoint inside = on_circle(30, 44);
    const QPoint outside = on_circle(30, 56);
    EXPECT_TRUE(pixel_is(image, inside.x(), inside.y(), NAVY));
    EXPECT_TRUE(pixel_is(image, outside.x(), outside.y(), NAVY));
    // The stroke stays inside the 120 × 120 canvas: its border rows and columns are bare.
    for (int i = 0; i < 120; ++i) {
      // The stroke's outer edge runs from 60 - 54 = 6 to 60 + 54 = 114, well away from rows and
      // columns 0 and 119.
      EXPECT_TRUE(pixel_is(image, i, 0, NAVY) && pixel_is(image, 0, i, NAVY) &&
                  pixel_is(image, i, 119, NAVY) && pixel_is(image, 119, i, NAVY))
          << i;
    }
  }
}

TEST(Painting, ShapesAreCutAtTheCanvasEdges) {
  // A disc half outside the canvas: its inside half is painted unscaled, the rest is gone.
  Canvas small(50, 50);
  // Holds the whole disc, whose stroke reaches from 18.5 to 81.5, and so serves as the reference.
  // The disc's centre (50, 50) is the corner of the small canvas.
  Canvas large(100, 100);
  ShapeOptions options;
  options.fill = "white";
  options.outline = theme::PINK;
  options.width = 3;
  small.create_oval(20, 20, 80, 80, options);
  large.create_oval(20, 20, 80, 80, options);
  const QImage cut = small.render();
  const QImage whole = large.render().copy(0, 0, 50, 50);
  // Both discs are drawn at the same coordinates, so even the antialiased edge pixels must match
  // exactly and no tolerance is needed.
  EXPECT_EQ(cut, whole);
}

TEST(Painting, DeleteAllLeavesTheBareBackground) {
  Canvas canvas(30, 30);
  ShapeOptions options;
  options.fill = "white";
  canvas.create_rectangle(0, 0, 30, 30, options);
  // Removes the items but not the background, so the canvas can be rendered or drawn on again.
  canvas.delete_all();
  EXPECT_TRUE(canvas.items().empty());
  EXPECT_TRUE(pixel_is(canvas.render(), 15, 15, NAVY, 0));
}

}  // namespace
}  // namespace kelvora
