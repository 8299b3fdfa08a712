#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/math/Ray.h"

namespace kestrapine {

/// Its front is the side that cross(b - a, c - a) points to.
struct Triangle {
  struct Contact {
    /// How far the sphere's centre has travelled.
    float distance;
    Vec3 point;
  };

  Triangle Transformed(const Mat4& transform) const;
  /// Where a sphere that moves along the ray first touches it from the front. The radius may be 0.
  std::optional<Contact> Sweep(const Ray& ray, float radius) const;
  /// Against the cube of size 1 about the origin.
  bool TouchesUnitCube() const;

  Vec3 a, b, c;
};

}  // namespace kestrapine
