/*
 * Grows, compares and transforms axis-aligned boxes one component at a time.
 */
#include "engine/math/Bounds.h"

namespace kestrapine {

std::array<Vec3, 8> Bounds::Corners() const {
  std::array<Vec3, 8> corners;
  // Bits 0, 1 and 2 of `i` pick max over min on x, y and z, so corner 5 is (max.x, min.y, max.z).
  for (int i = 0; i < 8; ++i) corners[i] = glm::mix(min, max, glm::bvec3(i & 1, i & 2, i & 4));
  return corners;
}

void Bounds::Include(Vec3 point) {
  Include(Bounds{point, point});
}

void Bounds::Include(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

bool Bounds::Overlaps(const Bounds& other) const {
  // Boxes that merely touch count as overlapping.
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& transform) const {
  // Absolute values keep the axes' shares from cancelling: a unit cube turned 45 degrees about y
  // becomes 1.41 wide.
  const glm::mat3 reach(glm::abs(Vec3(transform[0])), glm::abs(Vec3(transform[1])),
                        glm::abs(Vec3(transform[2])));
  return Around(transform * Vec4(Center(), 1), reach * Size());
}

}  // namespace kestrapine
