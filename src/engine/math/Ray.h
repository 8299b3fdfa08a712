#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace kestrapine {

struct Plane {
  Vec3 point{0};
  Vec3 normal = AxisUp;
};

struct Ray {
  Vec3 origin{0};
  /// Of length 1.
  Vec3 direction = AxisForward;

  Vec3 At(float distance) const { return origin + direction * distance; }

  /// Nothing when the plane lies behind the ray or along it.
  std::optional<Vec3> Meet(const Plane& plane) const {
    const float slope = glm::dot(direction, plane.normal);
    if (glm::abs(slope) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(plane.point - origin, plane.normal) / slope;
    return distance > 0 ? std::optional(At(distance)) : std::nullopt;
  }
};

}  // namespace kestrapine
