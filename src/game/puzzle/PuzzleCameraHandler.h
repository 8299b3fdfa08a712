#pragma once

#include "engine/core/Signal.h"
#include "game/base/Singleton.h"

namespace kestrapine {

class Camera;
class Label;
struct Touch;

/// Turns the model with one finger or the left button, and pans and zooms the main camera with two
/// fingers, or the right button and the wheel. Disabling it stops the gestures, not the operations.
class PuzzleCameraHandler : public Singleton<PuzzleCameraHandler> {
 public:
  /// Degrees for a drag across the view, and degrees a second of the settling turn.
  float RotateSpeed = 180;
  /// From the padded extent of a model to the orthographic size.
  float DefaultPreviewRate = 0.4f;
  float OrthoZoomSpeed = 5;
  /// The zoom bounds, as multiples of the fitted size.
  Vec2 OrthoZoomMinMax{0.05f, 2};
  bool IsTouchTestMode = false;
  bool isPanningLocked = false;
  bool isZoommingLocked = false;
  /// Shown in debug builds only.
  Ref<Label> mousePositionText;

  /// The view has changed.
  Signal<> onUpdate;
  /// A timed turn has ended.
  Signal<> onRotate;

  void SetTarget(Node& model) { target = model; }
  /// In snap mode a drag only changes the yaw, and the model then settles on a quarter turn.
  void SetSnapMode(bool isOn) { isOnSnapMode = isOn; }
  /// Ends a drag as lifting the finger does.
  void CancelRotate();
  /// Drops a drag or a timed turn where it is, before something else turns or replaces the target.
  void Release();

  /// Fits the view to the model and returns the centre of its bounds.
  Vec3 UpdateOrthographicSize(const Node& model, Vec2 padding, bool updatePosition);
  void UpdateOrthoZoomBounds();
  void UpdateDistancePosition(Vec3 targetPosition);
  /// Moves the camera until the point shows at that place of the viewport; at once without a duration.
  void FocusCamera(Vec3 targetPosition, Vec2 viewportPosition, float duration = 0);
  /// Where the camera stands when that is so, for a point at that depth.
  Vec3 FocusedPosition(Vec3 targetPosition, Vec2 viewportPosition, float depth) const;

  /// Turns the model to a yaw, taking no input meanwhile.
  RoutineHandle DoRotate(float toAngle);

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void HandleTouch();
  void HandleMouse();
  void FollowDrag();
  Routine Turn(float toAngle);
  void TryPanAndZoom(const Touch& first, const Touch& second);
  Vec3 WorldPointOfPointer() const;
  void PanCamera();
  void ZoomCamera(float zoomDelta, float speed);

  Ref<Camera> cam;
  Ref<Node> target;
  Vec2 orthoZoomBounds{0.05f, 2};
  bool isOnSnapMode = true;
  RoutineHandle turn;
  /// A drag began outside the interface and has not ended.
  bool clicked = false;
  Vec2 startPosition{0};
  float startYaw = 0;
  bool isOnZoomingOrPanning = false;
  /// The world point that a pan keeps under the pointer.
  Vec3 touchStart{0};
};

}  // namespace kestrapine
