/*
 * Measures objects for an orthographic camera. World boxes are gathered from the meshes, then
 * turned into the camera's axes to give a width and height, from which come a screen rectangle or
 * a fitting view size.
 */
#include "game/models/MeshBoundsHelper.h"

#include <optional>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/models/ModelTags.h"

namespace kestrapine {
namespace {

Vec2 SizeInView(const Bounds& bounds, const Camera& camera) {
  // The conjugate of a unit rotation is its inverse, so x and y of the turned box run along the
  // camera's right and up. The depth is dropped.
  return bounds.Transformed(glm::mat4_cast(glm::conjugate(camera.GetNode().Rotation()))).Size();
}

}  // namespace

Bounds MeshBoundsHelper::GetBounds(const Node& target) {
  std::optional<Bounds> bounds;
  for (const MeshRenderer* renderer : target.GetAllInSubtree<MeshRenderer>()) {
    if (!renderer->IsEnabled() || renderer->GetNode().tag == ModelTags::IncludeObject) continue;
    if (bounds) {
      bounds->Include(renderer->WorldBounds());
    } else {
      bounds = renderer->WorldBounds();
    }
  }
  return bounds.value_or(Bounds{});
}

Rect MeshBoundsHelper::GetRect(const Node& target) {
  const Camera& camera = *Camera::Main();
  const Bounds bounds = GetBounds(target);
  const Vec2 center = camera.WorldToScreen(bounds.Center());
  // The orthographic size is half the view's height: 1080 pixels at a size of 5 make 108 pixels
  // for each unit.
  const float pixelsPerUnit = camera.PixelSize().y / (2 * camera.orthographicSize);
  const Vec2 reach = SizeInView(bounds, camera) * pixelsPerUnit / 2.0f;
  return Rect::Between(center - reach, center + reach);
}

float MeshBoundsHelper::FittingSize(const Bounds& bounds, const Camera& camera, Vec2 padding) {
  const Vec2 size = SizeInView(bounds, camera) * (1.0f + padding);
  // The tighter direction decides. A box 8 wide and 3 high at an aspect of 2 gives max(3, 4) / 2 =
  // 2, so the width sets the size.
  return std::max(size.y, size.x / camera.Aspect()) / 2;
}

}  // namespace kestrapine
