// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns figure rows into canvas shapes; only options a row gives are passed on, so the canvas's
// own defaults fill in the rest exactly as for any other caller.
#include "screens/buddies/figure.h"

#include <string>
#include <vector>

namespace kelvora {

namespace {

std::optional<std::string> option(Paint paint) {
  if (paint == DEFAULT_PAINT) return std::nullopt;
  return std::string(paint);
}

}  // namespace

void draw_shapes(Canvas& canvas, std::span<const FigureShape> shapes, int cx, int cy) {
  for (const FigureShape& row : shapes) {
    std::vector<QPointF> points;
    points.reserve(row.count);
    for (std::size_t i = 0; i < row.count; ++i) {
      points.emplace_back(cx + row.points[i].dx, cy + row.points[i].dy);
    }
    ShapeOptions options;
    options.fill = option(row.fill);
    options.outline = option(row.outline);
    if (row.width) options.width = *row.width;
    options.smooth = row.smooth;
    options.capstyle = row.capstyle;
    options.start = row.start;
    options.extent = row.extent;

    switch (row.kind) {
      case ShapeKind::oval:
        canvas.create_oval(points[0].x(), points[0].y(), points[1].x(), points[1].y(), options);
        break;
      case ShapeKind::rectangle:
        canvas.create_rectangle(points[0].x(), points[0].y(), points[1].x(), points[1].y(),
                                options);
        break;
      case ShapeKind::arc:
        canvas.create_arc(points[0].x(), points[0].y(), points[1].x(), points[1].y(), options);
        break;
      case ShapeKind::polygon:
        canvas.create_polygon(points, options);
        break;
      case ShapeKind::line:
        canvas.create_line(points, options);
        break;
    }
  }
}

}  // namespace kelvora
