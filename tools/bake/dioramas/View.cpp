/*
 * Places an orthographic camera so that a model fits the screen or a square picture. Silhouette
 * measures the model in the camera's axes over all the wanted turns, ForPuzzle and ForPicture
 * derive a size from that box, and Aim turns the box and size into a position in the world.
 * Heights on screen are shares that run from 0 at the bottom to 1 at the top.
 */
#include "bake/dioramas/View.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace kestrapine::bake {
namespace {

constexpr float Aspect = 9.0f / 16;
/// Shares of the screen. The last two leave a little air between the model and the bars at 3:4.
constexpr float UsableWidth = 0.94f;
constexpr float TrayTop = 0.31f;
constexpr float BarBottom = 0.875f;
constexpr float PictureFill = 0.96f;
constexpr float LeastDistance = 25;

/// In the camera's axes, from the model's origin.
Bounds Silhouette(const Node& model, std::span<const float> turns, Vec3 euler) {
  const std::vector<Vec3> points = PointsOf(model);
  const Vec3 pivot = model.Position();
  std::optional<Bounds> silhouette;
  for (float turn : turns) {
    // The model's yaw comes first and then the change into the camera's axes; the other way round,
    // the yaw would be about the camera's up axis.
    const glm::mat3 toCamera(glm::inverse(FromEuler(euler)) * AngleAxis(turn, AxisUp));
    for (Vec3 point : points) {
      const Vec3 seen = toCamera * (point - pivot);
      if (!silhouette) silhouette = Bounds{seen, seen};
      silhouette->Include(seen);
    }
  }
  // A model without vertices gets a small box round its origin, which keeps the size above zero.
  return silhouette.value_or(Bounds::Around(Vec3(0), Vec3(1)));
}

View Aim(const Node& model, const Bounds& silhouette, Vec3 euler, float size, float heightOnScreen) {
  // Distance doesn't alter the scale of an orthographic view. It is at least the box's diagonal,
  // so that no part of the model lies behind the camera.
  const float distance = std::max(LeastDistance, glm::length(silhouette.Size()));
  // Lowering the camera raises the model: for a height of 0.56 and a size of 10 it drops by 0.06 *
  // 20 = 1.2.
  const Vec3 offset = silhouette.Center() - Vec3(0, (heightOnScreen - 0.5f) * 2 * size, distance);
  return {.euler = euler, .position = model.Position() + FromEuler(euler) * offset, .size = size};
}

}  // namespace

std::vector<Vec3> PointsOf(const Node& node) {
  std::vector<Vec3> points;
  for (const MeshRenderer* renderer : node.GetAllInSubtree<MeshRenderer>()) {
    const Mat4& toWorld = renderer->GetNode().WorldMatrix();
    for (Vec3 position : renderer->mesh->Positions()) points.emplace_back(toWorld * Vec4(position, 1));
  }
  return points;
}

View View::ForPuzzle(const Node& model, Vec3 euler) {
  const Bounds silhouette = Silhouette(model, Turns, euler);
  // Extents are half sizes, as is the view's size. With extents of 5.29 by 2.26, the width asks
  // for 5.29 / 0.529 = 10 and the height for 2.26 / 0.565 = 4, so the size is 10.
  const float size = std::max(silhouette.Extents().x / (Aspect * UsableWidth),
                              silhouette.Extents().y / (BarBottom - TrayTop));
  // A low model sits nearer to the tray, within the thumb's reach.
  const float halfHeight = silhouette.Extents().y / size / 2;
  // In that example half the height is 0.113, so the centre may lie from 0.423 to 0.762 and is put
  // at about 0.559. When the height decides the size, both ends meet at 0.5925.
  return Aim(model, silhouette, euler, size, Lerp(TrayTop + halfHeight, BarBottom - halfHeight, 0.4f));
}

View View::ForPicture(const Node& model, std::span<const float> turns, Vec3 euler) {
  const Bounds silhouette = Silhouette(model, turns, euler);
  return Aim(model, silhouette, euler, std::max(silhouette.Extents().x, silhouette.Extents().y) / PictureFill,
             0.5f);
}

// Instead of turning the model one way, this carries the camera the other way round the pivot: a
// turn of 90 takes a yaw of 225 to 135.
View View::Orbited(float turn, Vec3 pivot) const {
  return {.euler = euler - Vec3(0, turn, 0),
          .position = pivot + AngleAxis(-turn, AxisUp) * (position - pivot),
          .size = size};
}

}  // namespace kestrapine::bake
