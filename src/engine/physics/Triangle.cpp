/*
 * Tests a triangle against a moving sphere and against the unit cube. The sweep tries the face
 * first and turns to edges and corners only when the face gives no contact; both of those reduce
 * to a point nearing a centre. The cube test searches for an axis along which the two shapes lie
 * apart.
 */
#include "engine/physics/Triangle.h"

#include <algorithm>
#include <cmath>

namespace kestrapine {
namespace {

using Contact = Triangle::Contact;

/// As a share of the triangle. Without it rounding lets a ray slip between two that share an edge.
constexpr float SeamTolerance = 1e-4f;

/// For a point in the triangle's plane. `normal` is cross(b - a, c - a) at its full length.
bool Contains(const Triangle& triangle, Vec3 normal, Vec3 point) {
  // Divided by dot(normal, normal), each tested value is a barycentric weight, so the tolerance
  // allows weights down to -0.0001 whatever the triangle's size.
  const float least = -SeamTolerance * glm::dot(normal, normal);
  const auto isInside = [&](Vec3 from, Vec3 to) {
    return glm::dot(glm::cross(to - from, point - from), normal) >= least;
  };
  return isInside(triangle.a, triangle.b) && isInside(triangle.b, triangle.c) &&
         isInside(triangle.c, triangle.a);
}

/// When a point at `offset` from a centre, moving at `velocity`, first comes within `radius` of it.
std::optional<float> TimeOfApproach(Vec3 offset, Vec3 velocity, float radius) {
  const float speedSquared = glm::dot(velocity, velocity);
  // Happens when the ray runs exactly along an edge; the corners settle that case.
  if (speedSquared == 0) return std::nullopt;
  const float nearestTime = -glm::dot(offset, velocity) / speedSquared;
  const Vec3 nearest = offset + velocity * nearestTime;
  // What the closest pass leaves of the squared radius. Offset (-5, 3, 0), velocity (1, 0, 0) and
  // radius 5 pass at time 5 with 25 - 9 = 16 left, so contact is at 5 - 4 = 1.
  const float slack = radius * radius - glm::dot(nearest, nearest);
  if (slack < 0) return std::nullopt;
  const float time = nearestTime - std::sqrt(slack / speedSquared);
  // A negative time means that the point starts within the radius or is already moving away.
  return time >= 0 ? std::optional(time) : std::nullopt;
}

std::optional<Contact> SweepCorner(const Ray& ray, float radius, Vec3 corner) {
  const std::optional<float> distance = TimeOfApproach(ray.origin - corner, ray.direction, radius);
  return distance ? std::optional(Contact{*distance, corner}) : std::nullopt;
}

std::optional<Contact> SweepEdge(const Ray& ray, float radius, Vec3 from, Vec3 to) {
  // The edge has a length, because `Sweep` turns away triangles without area before it gets here.
  const Vec3 axis = glm::normalize(to - from);
  // Dropping the part along the edge turns the cylinder around it into a circle, which
  // `TimeOfApproach` can handle.
  const auto across = [axis](Vec3 vector) { return vector - axis * glm::dot(vector, axis); };
  const std::optional<float> distance =
      TimeOfApproach(across(ray.origin - from), across(ray.direction), radius);
  if (!distance) return std::nullopt;
  const float along = glm::dot(ray.At(*distance) - from, axis);
  // Past either end the corner tests take over.
  if (along < 0 || along > glm::distance(from, to)) return std::nullopt;
  return Contact{*distance, from + axis * along};
}

std::optional<Contact> SweepRim(const Triangle& triangle, const Ray& ray, float radius) {
  const auto& [a, b, c] = triangle;
  std::optional<Contact> first;
  // Each corner starts exactly one edge, so testing `from` alone covers all three.
  for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
    for (const auto& contact : {SweepCorner(ray, radius, from), SweepEdge(ray, radius, from, to)}) {
      if (contact && (!first || contact->distance < first->distance)) first = contact;
    }
  }
  return first;
}

bool SeparatesFromUnitCube(const Triangle& triangle, Vec3 axis) {
  // The cube's half-width along the axis, 1 for (1, 1, 0). The axis needs no unit length, as both
  // sides scale with it.
  const float reach = glm::dot(glm::abs(axis), Vec3(0.5f));
  const auto [low, high] =
      std::minmax({glm::dot(triangle.a, axis), glm::dot(triangle.b, axis), glm::dot(triangle.c, axis)});
  // Strict, so touching is not apart, and a zero axis, from an edge parallel to a cube axis,
  // separates nothing.
  return low > reach || high < -reach;
}

}  // namespace

Triangle Triangle::Transformed(const Mat4& transform) const {
  // The resulting w is dropped without a division, so the transform must be affine.
  return {transform * Vec4(a, 1), transform * Vec4(b, 1), transform * Vec4(c, 1)};
}

std::optional<Contact> Triangle::Sweep(const Ray& ray, float radius) const {
  const Vec3 normal = glm::cross(b - a, c - a);
  // Written as a negation so that it also rejects NaN, besides back faces, edge-on faces and
  // triangles without area.
  if (!(glm::dot(normal, ray.direction) < 0)) return std::nullopt;
  const Vec3 outwards = glm::normalize(normal);
  // Puts the centre `radius` in front of the plane: for a plane 10 ahead, facing the ray, and
  // radius 1, (-10 + 1) / -1 = 9.
  const float distance = (glm::dot(a - ray.origin, outwards) + radius) / glm::dot(ray.direction, outwards);
  const Vec3 point = ray.At(distance) - outwards * radius;
  if (distance >= 0 && Contains(*this, normal, point)) return Contact{distance, point};
  // A sphere that starts across the plane or lands beside the face can still meet the rim.
  return radius > 0 ? SweepRim(*this, ray, radius) : std::nullopt;
}

bool Triangle::TouchesUnitCube() const {
  // By the separating axis theorem thirteen axes decide: the cube's three, nine crosses with the
  // edges, and the triangle's normal.
  for (const Vec3 cubeAxis : {AxisRight, AxisUp, AxisForward}) {
    for (const Vec3 axis :
         {cubeAxis, glm::cross(cubeAxis, b - a), glm::cross(cubeAxis, c - b), glm::cross(cubeAxis, a - c)}) {
      if (SeparatesFromUnitCube(*this, axis)) return false;
    }
  }
  return !SeparatesFromUnitCube(*this, glm::cross(b - a, c - a));
}

}  // namespace kestrapine
