#pragma once

#include <array>

#include "engine/math/Math.h"

namespace kestrapine {

/// An axis-aligned box. The default is the point at the origin.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec3 Center() const { return (min + max) / 2.0f; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return Size() / 2.0f; }
  std::array<Vec3, 8> Corners() const;

  void Include(Vec3 point);
  void Include(const Bounds& other);
  bool Overlaps(const Bounds& other) const;
  /// The smallest box that holds this one after the transform.
  Bounds Transformed(const Mat4& transform) const;

  bool operator==(const Bounds&) const = default;
};

}  // namespace kestrapine
