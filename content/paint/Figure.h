#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Rect.h"

namespace kestrapine::content {

/// A flat shape for the `Painter`. As on paper, y runs down, and angles are in degrees clockwise.
struct Figure {
  static Figure Circle(Vec2 center, float radius);
  static Figure Ellipse(Vec2 center, Vec2 radii);
  static Figure Box(Vec2 min, Vec2 max, float cornerRadius = 0);
  static Figure Polygon(std::vector<Vec2> corners);
  /// Its first point is at the top; `waist` is the inner radius as a share of the outer.
  static Figure Star(Vec2 center, float radius, int points = 5, float waist = 0.5f);
  /// From the absolute commands M, L, Q and C of SVG path data. Throws a ContentError on anything else.
  static Figure Path(std::string_view data);
  /// The path drawn with a round pen, and neither closed nor filled.
  static Figure Line(std::string_view data, float width);

  void MoveTo(Vec2 point) { contours.push_back({point}); }
  /// Continues the last contour by a Bézier curve through these control points; one makes a straight line.
  void CurveTo(std::vector<Vec2> controls);

  /// Wider all round, which also rounds its corners.
  Figure Grown(float margin) const;
  /// Scaled about the origin, then moved.
  Figure Placed(Vec2 offset, float scale = 1) const;
  /// As large as fits a box of that size, about that centre.
  Figure Fitted(Vec2 center, Vec2 size) const;
  Rect Extent() const;

  /// Filled by the non-zero winding rule.
  std::vector<std::vector<Vec2>> contours;
  /// How far the paint reaches beyond the contours.
  float reach = 0;
  bool filled = true;
};

}  // namespace kestrapine::content
