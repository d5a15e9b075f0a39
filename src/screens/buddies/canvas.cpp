// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing canvas: resolves each shape's options once, when it is added, and paints the
// items in order with an antialiased QPainter, so the widget and render() show the same picture.
#include "screens/buddies/canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "screens/theme/theme.h"

namespace kelvora {

namespace {

constexpr int SEGMENTS_PER_PIECE = 12;

// Colours come as "#RRGGBB" or "white"; "" means none. Anything else is a caller's mistake and
// is refused at once rather than painted in some guessed colour.
std::optional<QColor> parse_colour(const std::string& text) {
  if (text.empty()) return std::nullopt;
  if (text == "white") return QColor(Qt::white);
  const bool hex = text.size() == 7 && text[0] == '#' &&
                   std::all_of(text.begin() + 1, text.end(),
                               [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  if (!hex) throw std::invalid_argument("not a colour: \"" + text + "\"");
  return QColor(QString::fromStdString(text));
}

// An option left unset takes the shape kind's default; one given as "" stays none.
std::optional<QColor> resolve_colour(const std::optional<std::string>& given,
                                     std::optional<QColor> fallback) {
  return given ? parse_colour(*given) : fallback;
}

QPointF midpoint(QPointF a, QPointF b) {
  return (a + b) / 2.0;
}

// Appends the quadratic piece from `from` to `to` with control point `control`, without its
// first point (the chain already ends there).
void append_piece(std::vector<QPointF>& path, QPointF from, QPointF control, QPointF to) {
  for (int k = 1; k <= SEGMENTS_PER_PIECE; ++k) {
    const double t = static_cast<double>(k) / SEGMENTS_PER_PIECE;
    const double u = 1.0 - t;
    path.push_back(u * u * from + 2.0 * u * t * control + t * t * to);
  }
}

std::array<QPointF, 2> normalised(double x1, double y1, double x2, double y2) {
  return {QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))};
}

QPen stroke_pen(const QColor& colour, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join) {
  QPen pen(colour);
  pen.setWidthF(width);
  pen.setCapStyle(cap);
  pen.setJoinStyle(join);
  return pen;
}

// Qt treats a zero-width pen as a one-pixel cosmetic pen; a stroke of no width paints nothing.
bool has_stroke(const std::optional<QColor>& colour, double width) {
  return colour.has_value() && width > 0;
}

CanvasItem new_item(ShapeKind kind, std::vector<QPointF> points) {
  CanvasItem item;
  item.kind = kind;
  item.points = std::move(points);
  return item;
}

// A polygon or a line: points that may be smoothed, painted in the fill colour (black unless
// given) with a stroke of the given width.
CanvasItem path_item(ShapeKind kind, const std::vector<QPointF>& points,
                     const ShapeOptions& options) {
  CanvasItem item = new_item(kind, points);
  item.fill = resolve_colour(options.fill, QColor(Qt::black));
  item.width = options.width.value_or(1);
  item.smooth = options.smooth;
  return item;
}

Qt::PenCapStyle qt_cap(CapStyle cap) {
  return cap == CapStyle::round ? Qt::RoundCap : Qt::FlatCap;
}

}  // namespace

Canvas::Canvas(int width, int height, QWidget* parent)
    : QWidget(parent), _background(QString::fromLatin1(theme::NAVY)) {
  setFixedSize(width, height);
}

void Canvas::set_background(const QColor& colour) {
  _background = colour;
  update();
}

void Canvas::create_oval(double x1, double y1, double x2, double y2, const ShapeOptions& options) {
  _add_box(ShapeKind::oval, x1, y1, x2, y2, options);
}

void Canvas::create_rectangle(double x1, double y1, double x2, double y2,
                              const ShapeOptions& options) {
  _add_box(ShapeKind::rectangle, x1, y1, x2, y2, options);
}

// Ovals and rectangles share their defaults: no fill, a black outline of width 1.
void Canvas::_add_box(ShapeKind kind, double x1, double y1, double x2, double y2,
                      const ShapeOptions& options) {
  const auto corners = normalised(x1, y1, x2, y2);
  CanvasItem item = new_item(kind, {corners[0], corners[1]});
  item.fill = resolve_colour(options.fill, std::nullopt);
  item.outline = resolve_colour(options.outline, QColor(Qt::black));
  item.width = options.width.value_or(1);
  _add(std::move(item));
}

void Canvas::_add(CanvasItem item) {
  _items.push_back(std::move(item));
  update();
}

void Canvas::create_arc(double x1, double y1, double x2, double y2, const ShapeOptions& options) {
  const auto corners = normalised(x1, y1, x2, y2);
  // Only the "arc" style exists here: a bare stroke, so a fill would never show.
  CanvasItem item = new_item(ShapeKind::arc, {corners[0], corners[1]});
  item.outline = resolve_colour(options.outline, QColor(Qt::black));
  item.width = options.width.value_or(1);
  item.start = options.start;
  item.extent = options.extent;
  _add(std::move(item));
}

void Canvas::create_polygon(const std::vector<QPointF>& points, const ShapeOptions& options) {
  if (points.size() < 3) throw std::invalid_argument("a polygon needs three or more vertices");
  CanvasItem item = path_item(ShapeKind::polygon, points, options);
  item.outline = resolve_colour(options.outline, std::nullopt);
  _add(std::move(item));
}

void Canvas::create_line(const std::vector<QPointF>& points, const ShapeOptions& options) {
  if (points.size() < 2) throw std::invalid_argument("a line needs two or more points");
  // A line's colour is its fill; it has no outline.
  CanvasItem item = path_item(ShapeKind::line, points, options);
  item.capstyle = options.capstyle;
  _add(std::move(item));
}

void Canvas::delete_all() {
  _items.clear();
  update();
}

QImage Canvas::render() const {
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  _paint(painter);
  return image;
}

void Canvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  _paint(painter);
}

std::vector<QPointF> Canvas::outline_path(const std::vector<QPointF>& points, bool smooth,
                                          bool closed) {
  std::vector<QPointF> vertices = points;
  // A closed shape is closed whether or not the caller repeats its first vertex; a repeated one
  // would otherwise turn into a corner of the smoothed curve.
  if (closed && vertices.size() > 1 && vertices.front() == vertices.back()) vertices.pop_back();
  const std::size_t n = vertices.size();
  if (!smooth || n < 3) return vertices;

  std::vector<QPointF> path;
  if (closed) {
    path.reserve(n * SEGMENTS_PER_PIECE);
    path.push_back(midpoint(vertices[n - 1], vertices[0]));
    for (std::size_t i = 0; i < n; ++i) {
      const QPointF& before = vertices[(i + n - 1) % n];
      const QPointF& after = vertices[(i + 1) % n];
      append_piece(path, midpoint(before, vertices[i]), vertices[i], midpoint(vertices[i], after));
    }
    path.pop_back();  // the last piece ends where the first began; the closing edge joins them
    return path;
  }

  path.reserve((n - 2) * SEGMENTS_PER_PIECE + 1);
  path.push_back(vertices.front());
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const QPointF from = i == 1 ? vertices[0] : midpoint(vertices[i - 1], vertices[i]);
    const QPointF to = i + 2 == n ? vertices[n - 1] : midpoint(vertices[i], vertices[i + 1]);
    append_piece(path, from, vertices[i], to);
  }
  return path;
}

void Canvas::_paint(QPainter& painter) const {
  painter.fillRect(rect(), _background);
  painter.setRenderHint(QPainter::Antialiasing);
  // Painting into the widget or an image of its size already stops at the edges; the explicit
  // clip keeps that true for any painter handed in.
  painter.setClipRect(rect());

  for (const CanvasItem& item : _items) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::NoPen);
    switch (item.kind) {
      case ShapeKind::oval:
      case ShapeKind::rectangle: {
        const QRectF box(item.points[0], item.points[1]);
        if (item.fill) painter.setBrush(*item.fill);
        if (has_stroke(item.outline, item.width)) {
          painter.setPen(stroke_pen(*item.outline, item.width, Qt::FlatCap,
                                    item.kind == ShapeKind::oval ? Qt::RoundJoin : Qt::MiterJoin));
        }
        if (item.kind == ShapeKind::oval) {
          painter.drawEllipse(box);
        } else {
          painter.drawRect(box);
        }
        break;
      }
      case ShapeKind::arc: {
        if (!has_stroke(item.outline, item.width)) break;
        const QRectF box(item.points[0], item.points[1]);
        painter.setPen(stroke_pen(*item.outline, item.width, Qt::FlatCap, Qt::RoundJoin));
        QPainterPath path;
        if (std::abs(item.extent) >= 360) {
          // A whole ellipse has no ends, so no seam where flat ends would meet.
          path.addEllipse(box);
        } else {
          path.arcMoveTo(box, item.start);
          path.arcTo(box, item.start, item.extent);
        }
        painter.drawPath(path);
        break;
      }
      case ShapeKind::polygon: {
        const auto path = outline_path(item.points, item.smooth, true);
        if (item.fill) painter.setBrush(*item.fill);
        if (has_stroke(item.outline, item.width)) {
          painter.setPen(stroke_pen(*item.outline, item.width, Qt::FlatCap, Qt::RoundJoin));
        }
        painter.drawPolygon(QPolygonF(QList<QPointF>(path.begin(), path.end())));
        break;
      }
      case ShapeKind::line: {
        if (!has_stroke(item.fill, item.width)) break;
        const auto path = outline_path(item.points, item.smooth, false);
        painter.setPen(stroke_pen(*item.fill, item.width, qt_cap(item.capstyle), Qt::RoundJoin));
        painter.drawPolyline(QPolygonF(QList<QPointF>(path.begin(), path.end())));
        break;
      }
    }
  }
}

}  // namespace kelvora
