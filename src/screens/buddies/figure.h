// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Figures as data: one row per shape, with points as offsets from the figure's centre point, and
// the one routine that adds such a table to a canvas.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>

#include "screens/buddies/canvas.h"

namespace kelvora {

struct Offset {
  int dx = 0;
  int dy = 0;
};

// A colour option of a row: nullptr leaves it to the shape kind's default, "" means none.
using Paint = const char*;
inline constexpr Paint DEFAULT_PAINT = nullptr;
inline constexpr Paint NO_PAINT = "";

enum class Path { straight, smoothed };

inline constexpr std::size_t MAX_FIGURE_POINTS = 12;

struct FigureShape {
  ShapeKind kind = ShapeKind::oval;
  std::array<Offset, MAX_FIGURE_POINTS> points{};
  std::size_t count = 0;
  Paint fill = DEFAULT_PAINT;
  Paint outline = DEFAULT_PAINT;
  std::optional<int> width;  // unset: the shape kind's default
  bool smooth = false;
  CapStyle capstyle = CapStyle::butt;
  int start = 0;
  int extent = 0;
};

namespace figure {

constexpr FigureShape shape(ShapeKind kind, std::initializer_list<Offset> points) {
  FigureShape row;
  row.kind = kind;
  for (const Offset& point : points) row.points[row.count++] = point;
  return row;
}

constexpr FigureShape oval(Offset a, Offset b, Paint fill, Paint outline = DEFAULT_PAINT,
                           std::optional<int> width = std::nullopt) {
  FigureShape row = shape(ShapeKind::oval, {a, b});
  row.fill = fill;
  row.outline = outline;
  row.width = width;
  return row;
}

constexpr FigureShape rectangle(Offset a, Offset b, Paint fill, Paint outline = DEFAULT_PAINT,
                                std::optional<int> width = std::nullopt) {
  FigureShape row = oval(a, b, fill, outline, width);
  row.kind = ShapeKind::rectangle;
  return row;
}

// Arcs are always of style "arc": a bare stroke.
constexpr FigureShape arc(Offset a, Offset b, Paint outline, int width, int start, int extent) {
  FigureShape row = shape(ShapeKind::arc, {a, b});
  row.outline = outline;
  row.width = width;
  row.start = start;
  row.extent = extent;
  return row;
}

constexpr FigureShape polygon(std::initializer_list<Offset> points, Paint fill,
                              Paint outline = DEFAULT_PAINT,
                              std::optional<int> width = std::nullopt, Path path = Path::straight) {
  FigureShape row = shape(ShapeKind::polygon, points);
  row.fill = fill;
  row.outline = outline;
  row.width = width;
  row.smooth = path == Path::smoothed;
  return row;
}

// A line's colour is its fill.
constexpr FigureShape line(std::initializer_list<Offset> points, Paint fill, int width,
                           Path path = Path::straight, CapStyle capstyle = CapStyle::butt) {
  FigureShape row = shape(ShapeKind::line, points);
  row.fill = fill;
  row.width = width;
  row.smooth = path == Path::smoothed;
  row.capstyle = capstyle;
  return row;
}

}  // namespace figure

// Adds every row of `shapes`, in order, with its offsets taken from (cx, cy).
void draw_shapes(Canvas& canvas, std::span<const FigureShape> shapes, int cx, int cy);

}  // namespace kelvora
