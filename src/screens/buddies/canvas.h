// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A drawing canvas that keeps its shapes as items and paints them in order, clipped at its edges.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

namespace kelvora {

enum class ShapeKind { oval, rectangle, arc, polygon, line };
enum class CapStyle { butt, round };

// Options as a caller gives them. An option left unset takes the default of its shape kind;
// an outline (or fill) given as "" means none.
struct ShapeOptions {
  std::optional<std::string> fill;
  std::optional<std::string> outline;
  std::optional<double> width;
  bool smooth = false;
  CapStyle capstyle = CapStyle::butt;
  double start = 0;    // arcs: degrees from 3 o'clock, counter-clockwise
  double extent = 90;  // arcs: degrees, negative runs clockwise
};

// A shape as the canvas keeps it, with every default resolved.
struct CanvasItem {
  ShapeKind kind;
  std::vector<QPointF> points;    // two corners for oval/rectangle/arc, vertices otherwise
  std::optional<QColor> fill;     // none: the inside (or a line) is not painted
  std::optional<QColor> outline;  // none: no edge stroke
  double width = 1;
  bool smooth = false;
  CapStyle capstyle = CapStyle::butt;
  double start = 0;
  double extent = 90;
};

class Canvas : public QWidget {
 public:
  // A canvas of fixed size with the Navy background.
  Canvas(int width, int height, QWidget* parent = nullptr);

  void set_background(const QColor& colour);
  QColor background() const { return _background; }

  void create_oval(double x1, double y1, double x2, double y2, const ShapeOptions& options = {});
  void create_rectangle(double x1, double y1, double x2, double y2,
                        const ShapeOptions& options = {});
  void create_arc(double x1, double y1, double x2, double y2, const ShapeOptions& options = {});
  void create_polygon(const std::vector<QPointF>& points, const ShapeOptions& options = {});
  void create_line(const std::vector<QPointF>& points, const ShapeOptions& options = {});

  // Removes every item.
  void delete_all();
  const std::vector<CanvasItem>& items() const { return _items; }

  // The canvas painted (background and items) into an image of its own size.
  QImage render() const;

  // The path a line (open) or polygon (closed) follows: its points, or, when smoothed, 12
  // straight segments per quadratic piece between segment midpoints.
  static std::vector<QPointF> outline_path(const std::vector<QPointF>& points, bool smooth,
                                           bool closed);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void _add_box(ShapeKind kind, double x1, double y1, double x2, double y2,
                const ShapeOptions& options);
  void _add(CanvasItem item);
  void _paint(QPainter& painter) const;
  QColor _background;
  std::vector<CanvasItem> _items;
};

}  // namespace kelvora
