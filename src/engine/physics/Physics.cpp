/*
 * Finds the first surface that a moving sphere meets by asking every enabled collider for its
 * triangles near the path and sweeping against each. A ray is a sphere of radius 0.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"

namespace kestrapine {
namespace {

/// Judged by the sphere around the box, which is enough to spare most meshes.
bool MayMeet(const Ray& ray, float radius, const Bounds& box) {
  // Clamped so that a box behind the start is measured from the start itself.
  const float nearest = std::max(glm::dot(box.Center() - ray.origin, ray.direction), 0.0f);
  // A unit cube's sphere has radius 0.87, so with a cast radius of 0.5 its centre may lie 1.37
  // from the path.
  return glm::distance(ray.At(nearest), box.Center()) <= glm::length(box.Extents()) + radius;
}

}  // namespace

std::optional<CastHit> Physics::CastSphere(const Ray& ray, float radius) {
  const auto isNear = [&](const Bounds& box) { return MayMeet(ray, radius, box); };
  std::optional<CastHit> first;
  for (const Collider* collider : Collider::Enabled()) {
    for (const Triangle& triangle : collider->TrianglesNear(isNear)) {
      const std::optional<Triangle::Contact> contact = triangle.Sweep(ray, radius);
      // At equal distances the hit found earlier stays.
      if (!contact || (first && first->distance <= contact->distance)) continue;
      first = CastHit{&collider->GetNode(), contact->point, contact->distance};
    }
  }
  return first;
}

}  // namespace kestrapine
