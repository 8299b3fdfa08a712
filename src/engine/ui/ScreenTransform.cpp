/*
 * Reduces a node's world matrix to two axes and an origin on the screen, and converts points and
 * boxes with them.
 */
#include "engine/ui/ScreenTransform.h"

#include "engine/core/Node.h"

namespace kestrapine {
namespace {

constexpr float Negligible = 1e-6f;

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

ScreenTransform ScreenTransform::Of(const Node& node) {
  const Mat4& matrix = node.WorldMatrix();
  return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
}

Vec2 ScreenTransform::ToLocal(Vec2 screenPoint) const {
  if (IsFlat()) return {0, 0};
  const Vec2 offset = screenPoint - origin;
  // Solves right * x + up * y = offset. With right (2, 0), up (0, 2) and offset (6, 4), it gives
  // (12, 8) / 4 = (3, 2).
  return Vec2(Cross(offset, up), Cross(right, offset)) / Cross(right, up);
}

Rect ScreenTransform::Around(const Rect& local) const {
  const Vec2 center = ToScreen(local.Center());
  const Vec2 reach = (glm::abs(right * local.width) + glm::abs(up * local.height)) / 2.0f;
  return Rect::Between(center - reach, center + reach);
}

bool ScreenTransform::IsFlat() const {
  // Negated so that NaN counts as flat too.
  return !(std::abs(Cross(right, up)) > Negligible);
}

bool ScreenTransform::IsUpright() const {
  return right.x > 0 && up.y > 0 && std::abs(right.y) < Negligible && std::abs(up.x) < Negligible;
}

}  // namespace kestrapine
