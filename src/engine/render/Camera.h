#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/render/Listed.h"

namespace kestrapine {

class RenderTexture;

enum class ClearMode {
  SolidColor,
  /// Draws over what the target already shows.
  DepthOnly,
};

/// Between two screen points.
struct ScreenLine {
  Vec2 from{0};
  Vec2 to{0};
  Color color;

  bool operator==(const ScreenLine&) const = default;
};

/// Apart from the camera so that they can be put aside and restored as one value.
struct CameraSettings {
  /// Half the height of the view, in world units.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 1000;
  /// Width over height; without one, that of the target.
  std::optional<float> aspect;
  /// The viewport point on the camera's axis. Moving it shifts the picture and leaves the pose alone.
  Vec2 axisPoint{0.5f};
  LayerMask cullingMask = Layers::All;
  /// Cameras draw in ascending order.
  int order = 0;
  ClearMode clearMode = ClearMode::SolidColor;
  Color backgroundColor = Color::Black();
  /// The screen when there is none.
  std::shared_ptr<RenderTexture> targetTexture;
};

/// An orthographic view along its node's forward axis, drawn every frame while it is enabled.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1); screen points are pixels of the target.
/// The z of both is the distance in front of the camera.
class Camera final : public Listed<Camera>, public CameraSettings {
 public:
  static constexpr const char* MainTag = "MainCamera";

  /// The camera of the active node tagged `MainTag`, or null. It is found from any `OnCreated` on.
  static Camera* Main();

  /// Drawn over the view until they are taken away.
  std::vector<ScreenLine> lines;

  /// Draws the view into the texture now, even when the camera is disabled. Edges are smooth at any
  /// quality. Without a running renderer it does nothing.
  void Render(RenderTexture& target) const;

  IVec2 PixelSize() const;
  float Aspect() const;
  /// From world space to clip space.
  Mat4 ViewProjection() const;
  /// The same for any target, and exact however far from the origin the camera stands.
  glm::dmat4 PreciseViewProjection(IVec2 targetSize) const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
  Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
  Vec3 ScreenToViewport(Vec3 point) const { return point / Vec3(PixelSize(), 1); }
  Vec3 ViewportToScreen(Vec3 point) const { return point * Vec3(PixelSize(), 1); }

  /// Both start on the near clip plane.
  Ray ViewportRay(Vec2 point) const;
  Ray ScreenRay(Vec2 point) const { return ViewportRay(point / Vec2(PixelSize())); }

 private:
  float AspectOn(IVec2 targetSize) const;
  Vec2 HalfExtents(IVec2 targetSize) const;
};

}  // namespace kestrapine
