/*
 * Builds figures as contours of straight segments plus a reach, the width by which a round pen
 * widens them. Curves are flattened on the way in, so later steps handle nothing but points.
 * Growing changes the reach alone; placing and fitting scale points and reach together, so
 * proportions hold.
 */
#include "content/paint/Figure.h"

#include <limits>
#include <sstream>

#include "content/kit/ContentError.h"

namespace kestrapine::content {
namespace {

constexpr int CurveSegments = 12;
constexpr int EllipseSegments = 96;

/// The direction at a share of a full turn, clockwise from the top.
Vec2 Around(int step, int steps) {
  // As y runs down, step 0 gives (0, -1), the top, and a quarter turn gives (1, 0), the right.
  const float angle = glm::two_pi<float>() * step / steps;
  return {std::sin(angle), -std::cos(angle)};
}

// De Casteljau's method: each round replaces neighbours by a mix of the two, leaving one point
// fewer, until the last lies on the curve. It works on its own copy of the points.
Vec2 OnCurve(std::vector<Vec2> points, float t) {
  for (; points.size() > 1; points.pop_back()) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) points[i] = glm::mix(points[i], points[i + 1], t);
  }
  return points.front();
}

}  // namespace

Figure Figure::Circle(Vec2 center, float radius) {
  // A single point with a reach is a disc.
  return Polygon({center}).Grown(radius);
}

Figure Figure::Ellipse(Vec2 center, Vec2 radii) {
  std::vector<Vec2> corners;
  for (int i = 0; i < EllipseSegments; ++i) corners.push_back(center + radii * Around(i, EllipseSegments));
  return Polygon(corners);
}

Figure Figure::Box(Vec2 min, Vec2 max, float cornerRadius) {
  // Shrinks first, since growing adds the radius back: a box from 0 to 10 with radius 2 has
  // corners at 2 and 8, and its paint again ends at 0 and 10.
  min += cornerRadius;
  max -= cornerRadius;
  return Polygon({min, {max.x, min.y}, max, {min.x, max.y}}).Grown(cornerRadius);
}

Figure Figure::Polygon(std::vector<Vec2> corners) {
  return {.contours = {std::move(corners)}};
}

Figure Figure::Star(Vec2 center, float radius, int points, float waist) {
  std::vector<Vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    corners.push_back(center + Around(i, points * 2) * radius * (i % 2 == 0 ? 1 : waist));
  }
  return Polygon(corners);
}

Figure Figure::Path(std::string_view data) {
  constexpr std::string_view CommandsByDegree = "MLQC";
  Figure figure;
  std::istringstream stream{std::string(data)};
  for (char command; stream >> command;) {
    // The position in the string is the number of points that the command takes, save that M is 0
    // and takes one. Each segment needs its own letter: in "M0 0 L1 2 3 4" the 3 is read as a
    // command and refused.
    const std::size_t degree = CommandsByDegree.find(command);
    Require(degree != CommandsByDegree.npos && (degree == 0 || !figure.contours.empty()),
            "unexpected '{}' in the path \"{}\"", command, data);
    std::vector<Vec2> points(std::max<std::size_t>(degree, 1));
    for (Vec2& point : points) stream >> point.x >> point.y;
    Require(!stream.fail(), "'{}' lacks a number in the path \"{}\"", command, data);
    if (degree == 0) {
      figure.MoveTo(points.front());
    } else {
      figure.CurveTo(points);
    }
  }
  return figure;
}

Figure Figure::Line(std::string_view data, float width) {
  return {.contours = Path(data).contours, .reach = width / 2, .filled = false};
}

void Figure::CurveTo(std::vector<Vec2> controls) {
  std::vector<Vec2>& contour = contours.back();
  const int segments = controls.size() == 1 ? 1 : CurveSegments;
  controls.insert(controls.begin(), contour.back());
  // Starts at 1 because the contour already holds the curve's starting point.
  for (int i = 1; i <= segments; ++i) contour.push_back(OnCurve(controls, static_cast<float>(i) / segments));
}

Figure Figure::Grown(float margin) const {
  return {contours, reach + margin, filled};
}

Figure Figure::Placed(Vec2 offset, float scale) const {
  Figure placed{contours, reach * scale, filled};
  for (std::vector<Vec2>& contour : placed.contours) {
    for (Vec2& point : contour) point = point * scale + offset;
  }
  return placed;
}

Figure Figure::Fitted(Vec2 center, Vec2 size) const {
  const Rect extent = Extent();
  // The smaller ratio wins: an extent of 10 by 20 in a box of 84 by 84 is scaled by 4.2. The
  // extent includes the reach, and must have both width and height.
  const float scale = std::min(size.x / extent.width, size.y / extent.height);
  return Placed(center - extent.Center() * scale, scale);
}

Rect Figure::Extent() const {
  // Starts inside out, so that the first point sets both corners.
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  for (const std::vector<Vec2>& contour : contours) {
    for (const Vec2 point : contour) {
      min = glm::min(min, point);
      max = glm::max(max, point);
    }
  }
  return Rect::Between(min - reach, max + reach);
}

}  // namespace kestrapine::content
