/*
 * Computes the points of flat figures and of paths through space, from which solids are then made.
 * The round figures take their points from Direction, which runs anticlockwise from the first
 * axis, and the corner tools work on any closed outline by joining its last point to its first. An
 * outline does not repeat its first point, while a path includes both of its ends.
 */
#include "content/kit/Outlines.h"

#include <algorithm>

namespace kestrapine::content {
namespace {

Vec2 Direction(float degrees) {
  return {glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))};
}

// The unit normal on the left of an edge, which points into an anticlockwise outline. The two
// points must differ, or there is no direction to normalise.
Vec2 LeftOf(Vec2 from, Vec2 to) {
  const Vec2 along = glm::normalize(to - from);
  return {-along.y, along.x};
}

}  // namespace

Outline Oval(float width, float depth, int sides) {
  Outline outline;
  for (int side = 0; side < sides; ++side)
    outline.push_back(Direction(360.0f * side / sides) * Vec2(width, depth) / 2.0f);
  return outline;
}

Outline Oblong(float width, float height) {
  return {{-width / 2, 0}, {width / 2, 0}, {width / 2, height}, {-width / 2, height}};
}

Outline Scalloped(float radius, float depth, int waves) {
  Outline outline;
  for (int point = 0; point < waves * 3; ++point) {
    // Each wave has three points, the first drawn in by the depth. With 8 waves the 24 points are
    // 15 degrees apart, and points 0, 3, 6 and so on are the notches.
    outline.push_back(Direction(120.0f * point / waves) * (point % 3 == 0 ? radius - depth : radius));
  }
  return outline;
}

Outline RoundedRectangle(float width, float depth, float radius, int cornerSteps) {
  Outline outline;
  for (int quarter = 0; quarter < 4; ++quarter) {
    // The signs of the diagonal choose the corner. For a 4 by 2 rectangle with radius 0.5, quarter
    // 1 looks along 135 degrees, so its centre is (-1.5, 0.5).
    const Vec2 center = glm::sign(Direction(quarter * 90 + 45)) * (Vec2(width, depth) / 2.0f - radius);
    // Both ends of the quarter circle count, so 4 steps give 5 points a corner; the straight sides
    // are the gaps between corners.
    for (int step = 0; step <= cornerSteps; ++step) {
      outline.push_back(center + radius * Direction(quarter * 90 + 90.0f * step / cornerSteps));
    }
  }
  return outline;
}

Outline Star(float outerRadius, float innerRadius, int points) {
  Outline outline;
  for (int index = 0; index < points * 2; ++index) {
    outline.push_back(Direction(90 + 180.0f * index / points) * (index % 2 == 0 ? outerRadius : innerRadius));
  }
  return outline;
}

Outline Archway(float width, float height) {
  const float radius = width / 2;
  Outline outline{{-radius, 0}, {radius, 0}};
  // The arc starts above the right foot and ends above the left, which keeps the winding. For
  // width 2 and height 3 its centre is at height 2, and the middle one of its points touches
  // height 3.
  for (Vec3 point : Arc(radius, 0, 180, 6)) outline.emplace_back(point.x, point.y + height - radius);
  return outline;
}

Outline Rounded(const Outline& outline, int passes) {
  if (passes == 0) return outline;
  Outline cut;
  for (std::size_t index = 0; index < outline.size(); ++index) {
    const Vec2 next = outline[(index + 1) % outline.size()];
    // Each edge leaves its points at one and three quarters, and the old corners go. Every pass
    // doubles the count: 5 points become 20 after two.
    for (float share : {0.25f, 0.75f}) cut.push_back(Lerp(outline[index], next, share));
  }
  return Rounded(cut, passes - 1);
}

Outline Anticlockwise(Outline outline) {
  float area = 0;
  for (std::size_t index = 0; index < outline.size(); ++index) {
    const Vec2 next = outline[(index + 1) % outline.size()];
    // Adds up to twice the signed area, of which only the sign matters: the unit square gives 2
    // when anticlockwise and -2 when clockwise.
    area += outline[index].x * next.y - next.x * outline[index].y;
  }
  if (area < 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

Outline Inset(const Outline& outline, float distance) {
  // Keeps the mitre of a sharp corner from running away.
  constexpr float LeastOpening = 0.25f;
  const Outline points = Anticlockwise(outline);
  const std::size_t count = points.size();
  Outline inset;
  for (std::size_t index = 0; index < count; ++index) {
    const Vec2 before = LeftOf(points[(index + count - 1) % count], points[index]);
    const Vec2 after = LeftOf(points[index], points[(index + 1) % count]);
    // Slides the corner so that both its edges move by the distance. At a square corner the
    // normals (1, 0) and (0, 1) have a dot product of 0, so the corner moves by (distance,
    // distance); on a straight run the divisor 2 cancels the doubled normal. There is one result
    // for each point, in anticlockwise order, which Slab relies on.
    inset.push_back(points[index] +
                    (before + after) * distance / std::max(1 + glm::dot(before, after), LeastOpening));
  }
  return inset;
}

// A Catmull-Rom spline, which passes through every given point. The end points stand in for their
// missing neighbours. Each stretch leaves out its far end, which the next stretch starts with, so
// the last point is added separately: 4 points with 4 steps give 13. The path must not be empty.
Path Curve(const Path& points, int steps) {
  const int last = std::ssize(points) - 1;
  Path curve;
  for (int index = 0; index < last; ++index) {
    const Vec3 a = points[std::max(index - 1, 0)], b = points[index];
    const Vec3 c = points[index + 1], d = points[std::min(index + 2, last)];
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      curve.push_back(
          b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
  }
  curve.push_back(points.back());
  return curve;
}

Path Arc(float radius, float fromDegrees, float toDegrees, int steps) {
  Path arc;
  for (int step = 0; step <= steps; ++step) {
    // Both ends are included, so a full turn repeats its first point at the end.
    arc.emplace_back(radius * Direction(Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps)), 0);
  }
  return arc;
}

Path Sag(Vec3 from, Vec3 to, float depth, int steps) {
  Path rope;
  for (int step = 0; step <= steps; ++step) {
    const float t = static_cast<float>(step) / steps;
    // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the rope hangs by exactly the
    // depth halfway and by three quarters of it at t = 0.25.
    rope.push_back(Lerp(from, to, t) - AxisUp * (4 * depth * t * (1 - t)));
  }
  return rope;
}

Vec3 Around(float distance, float degrees) {
  const Vec2 direction = Direction(degrees);
  // Sine goes to x and cosine to z, so the angle agrees with Shape::Turned: a thing at +z turned
  // by so many degrees lands here.
  return Vec3(direction.y, 0, direction.x) * distance;
}

}  // namespace kestrapine::content
