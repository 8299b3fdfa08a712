#pragma once

#include <array>

#include "engine/core/Tween.h"
#include "engine/math/Math.h"
#include "game/base/Singleton.h"

namespace kestrapine {

class Camera;

/// Resets, fits and moves the main scene's camera.
class CameraController : public Singleton<CameraController> {
 public:
  /// For walls and warnings, which the main camera sees and thumbnails leave out.
  static constexpr int GuideLayer = 9;

  float DefaultOrthSize = 9.5f;
  /// The zoom range, in multiples of a size.
  std::array<float, 2> OrthoZoomMinMax{0.05f, 2};
  /// From the padded extent of a fitted target to the camera's size.
  float DefaultPreviewRate = 0.4f;
  /// Shares added to the width and the height of a fitted target.
  Vec2 PaddingRateXY{0.1f, 0.5f};
  Ref<Camera> backgroundCamera;

  /// Gives the main camera its pose, its post-processing effect, its gestures and this controller.
  static CameraController& Build(Camera& camera);

  /// Back to the pose and size of the scene's start.
  void ResetCamera();
  /// Also sets the zoom range.
  void SetSizeAndBounds(float newOrthSize);
  void SetView(float size, Vec3 position, Quat rotation);
  /// Fits the size to the target. One with nothing to measure leaves the camera as it is.
  void UpdateOrthographicSize(const Node& target, bool updatePosition);
  /// Looks at the point from well inside the clip range.
  void UpdatePosition(Vec3 position);

  /// Slides the camera sideways until its axis runs through the target.
  void FocusCamera(const Node* target, float duration, Callback<> onComplete = {});
  void FocusCamera(Vec3 targetPosition, float duration, Callback<> onComplete = {});
  /// Leaves the camera where it is, and drops the completion action.
  void StopFocusing() { focusing.Kill(); }
  bool IsFocusing() const { return focusing.IsActive(); }

 protected:
  void OnCreated() override;

 private:
  Ref<Camera> mainCamera;
  Vec3 defaultCameraPosition{0};
  Quat defaultCameraQuaternion = NoRotation;
  Tween focusing;
};

}  // namespace kestrapine
