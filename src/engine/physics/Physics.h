#pragma once

#include <optional>

#include "engine/math/Ray.h"

namespace kestrapine {

class Node;

struct CastHit {
  /// The collider's node.
  Node* node = nullptr;
  /// On the collider's surface.
  Vec3 point{0};
  /// Along the ray.
  float distance = 0;
};

/// Casts of unlimited length against the enabled colliders, where they stand now. A collider is hit only
/// from outside, and a trigger volume never.
class Physics {
 public:
  static std::optional<CastHit> CastRay(const Ray& ray) { return CastSphere(ray, 0); }
  static std::optional<CastHit> CastSphere(const Ray& ray, float radius);
};

}  // namespace kestrapine
