#pragma once

#include <array>
#include <functional>
#include <vector>

#include "content/kit/Paint.h"
#include "engine/math/Bounds.h"

namespace kestrapine::content {

struct Corner {
  Vec3 position;
  Vec3 normal;
  Color color;
};

struct Face {
  /// In the order that makes (b - a) x (c - a) point outward.
  std::array<Corner, 3> corners;
  Finish finish;

  Vec3 Center() const;
  Vec3 Normal() const;
};

/// Coloured triangles. Shapes are values: every operation returns a new one, and `+` joins them.
class Shape {
 public:
  Shape();
  Shape(const Shape&);
  Shape(Shape&&) noexcept;
  Shape& operator=(const Shape&);
  Shape& operator=(Shape&&) noexcept;
  ~Shape();

  /// A flat convex polygon, seen from the side that (b - a) x (c - a) points to.
  void AddPolygon(const std::vector<Vec3>& points, Paint paint);
  Shape& operator+=(const Shape& other);
  Shape operator+(const Shape& other) const;

  Shape At(float x, float y, float z) const;
  Shape At(Vec3 offset) const;
  Shape Up(float height) const;
  /// About y: 90 turns the front (+z) to face +x.
  Shape Turned(float degrees) const;
  /// About x: 90 tips the top forward to +z.
  Shape Pitched(float degrees) const;
  /// About z: 90 tips the top over to -x.
  Shape Rolled(float degrees) const;
  Shape Scaled(float factor) const;
  /// A negative factor mirrors.
  Shape Scaled(float x, float y, float z) const;
  /// Raised or lowered until its lowest point is at height 0.
  Shape Grounded() const;
  /// Moves every point; the result has flat faces.
  Shape Warped(const std::function<Vec3(Vec3)>& move) const;

  /// Together with its mirror image across x = 0.
  Shape MirroredX() const;
  Shape MirroredZ() const;
  /// Copies turned evenly about the y axis.
  Shape Ring(int count) const;
  /// Copies a step apart, centred on the original.
  Shape Row(int count, Vec3 step) const;

  /// Blends from its own colours at the bottom to this one at the top.
  Shape FadedUp(Paint top) const;
  Shape FadedDown(Paint bottom) const;
  /// Paints on the light of a lamp: the nearer a corner is to the point, the more it takes the colour.
  Shape LitBy(Vec3 lamp, float reach, Paint light) const;
  /// Repaints the faces for whose centre and normal the test holds.
  Shape Painted(Paint paint, const std::function<bool(Vec3 center, Vec3 normal)>& where) const;
  /// Repaints the faces that look upward: grass on a rock, snow on a roof.
  Shape Capped(Paint paint, float leastUpward = 0.6f) const;
  /// Repaints every other one of so many sectors round the y axis: parasols, balls, tents.
  Shape Gored(Paint paint, int sectors) const;
  /// Varies the brightness from face to face by up to this share.
  Shape Mottled(float amount = 0.06f) const;
  /// Rounds the shading across edges that bend by less than the angle.
  Shape Smooth(float creaseDegrees = 50) const;

  const std::vector<Face>& Faces() const { return faces; }
  Bounds Extent() const;

 private:
  Shape Transformed(const Mat4& transform) const;
  Shape Faded(Color color, float fromHeight, float toHeight) const;

  std::vector<Face> faces;
};

/// The same number in [-1, 1] for the same point and seed.
float Noise(Vec3 point, int seed = 0);

}  // namespace kestrapine::content
