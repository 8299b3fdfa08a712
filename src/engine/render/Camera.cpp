/*
 * Turns a node's pose and the camera's settings into an orthographic projection, and maps points
 * between world and viewport. The matrix and the point conversions work separately but share
 * `HalfExtents` and `axisPoint`, so a change to one must be matched in the other.
 */
#include "engine/render/Camera.h"

#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace kestrapine {
namespace {

/// Keeps a camera of size 0 from dividing by it.
constexpr float SmallestExtent = 1e-6f;

}  // namespace

Camera* Camera::Main() {
  static Ref<Camera> known;
  // The known camera is kept until it is gone, inactive or retagged; a null result is looked up
  // again on the next call.
  if (!known || !known->GetNode().IsActiveInHierarchy() || known->GetNode().tag != MainTag) {
    const Node* node = Scenes::FindTagged(MainTag);
    known = node ? node->Get<Camera>() : nullptr;
  }
  return known.Get();
}

void Camera::Render(RenderTexture& target) const {
  Renderer::Render(*this, target);
}

IVec2 Camera::PixelSize() const {
  return targetTexture ? targetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
  return AspectOn(PixelSize());
}

float Camera::AspectOn(IVec2 targetSize) const {
  // A target of height 0 must not divide by zero.
  return aspect.value_or(static_cast<float>(targetSize.x) / std::max(targetSize.y, 1));
}

Vec2 Camera::HalfExtents(IVec2 targetSize) const {
  // Size 5 on a 1920 by 1080 target gives (8.89, 5).
  return glm::max(Vec2(AspectOn(targetSize), 1) * orthographicSize, SmallestExtent);
}

Mat4 Camera::ViewProjection() const {
  return PreciseViewProjection(PixelSize());
}

glm::dmat4 Camera::PreciseViewProjection(IVec2 targetSize) const {
  const glm::dvec2 size = 2.0f * HalfExtents(targetSize);
  // With a width of 8, an axis point at x = 0.25 makes the view span -2 to 6.
  const glm::dvec2 min = -size * glm::dvec2(axisPoint);
  const glm::dvec2 max = min + size;
  // Equal clip planes would divide by zero. The sum is in double because a float such as 100 would
  // swallow so small a step.
  const double far = std::max<double>(farClip, nearClip + double{SmallestExtent});
  const glm::dmat4 projection = glm::orthoLH_NO<double>(min.x, max.x, min.y, max.y, nearClip, far);
  const glm::dmat4 turn = glm::mat4_cast(glm::inverse(glm::dquat(GetNode().Rotation())));
  // The translation applies first, in doubles, so large world coordinates cancel before anything
  // is rounded.
  return glm::translate(projection * turn, -glm::dvec3(GetNode().Position()));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = glm::inverse(GetNode().Rotation()) * (point - GetNode().Position());
  // With a half-width of 5, a local x of 2.5 gives 2.5 / 5 / 2 + 0.5 = 0.75.
  return {Vec2(local) / HalfExtents(PixelSize()) / 2.0f + axisPoint, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 local((Vec2(point) - axisPoint) * 2.0f * HalfExtents(PixelSize()), point.z);
  return GetNode().Position() + GetNode().Rotation() * local;
}

Ray Camera::ViewportRay(Vec2 point) const {
  // Rays of an orthographic view are parallel, so the point moves only the origin.
  return {ViewportToWorld({point, nearClip}), GetNode().Forward()};
}

}  // namespace kestrapine
