#pragma once

#include <array>

#include "engine/core/Observable.h"
#include "engine/math/Math.h"
#include "game/base/Singleton.h"

namespace kestrapine {

class Camera;
struct Touch;

/// Moves the camera of its node. One finger or the left button orbits, two fingers or the right button pan,
/// a pinch or the wheel zooms, and Q and E roll.
class TouchCameraHandler : public Singleton<TouchCameraHandler> {
 public:
  Ref<Camera> mainCamera;
  /// What the camera orbits.
  Vec3 targetPosition{0};

  /// Degrees for a drag as long as the screen is wide.
  float TurnAxisXSpeed = 140;
  /// Yaws about the world's vertical, and not about the camera's own.
  bool rotateByDefault = true;
  /// Keeps the pitch between the two angles.
  bool lockRotationAxisY = false;
  float RotationAxisYMin = 0;
  float RotationAxisYMax = 90;

  float OrthoZoomSpeed = 1;
  /// The least and the greatest size.
  std::array<float, 2> OrthoZoomBounds{1, 8};

  /// Whether twisting two fingers rolls the camera.
  bool zRotateEnabled = false;
  float PinchTurnRatio = 1;
  /// Degrees in one frame that a twist must exceed; 0 while it lasts, and the default after it.
  float MinTurnAngle = 3;
  float DefaultMinTurnAngle = 5;

  float MaxDubbleTapTime = 0;
  float MaxHoldTime = 0.5f;
  /// In viewport units.
  float cancelHoldDelta = 0.01f;

  /// Above 0, a drag orbits what is in the middle of the view: 0 is its centre and 1 its surface.
  float pivotDistanceRatio = 0;
  /// The share of the greatest size below which that happens.
  float ignorePivot = 0;
  float castRadiusMod = 1;
  Observable<bool> pivotActivated{false};

  bool isLockPanning = false;
  bool isLockZoomming = false;
  bool isLockRotate = false;

  Signal<> onTouch;
  Signal<> onPanning;
  Signal<> onRotate;
  /// The new size as a share of the greatest.
  Signal<float> onZoom;
  /// Only the mouse raises it.
  Signal<> onDoubleTap;
  /// In every frame from `MaxHoldTime` on.
  Signal<> onHold;
  Signal<> onResetHold;

  /// True lets gestures through, and false stops them.
  void LockUpdate(bool value) { isUpdateLocked = value; }
  /// Forgets the press that is under way.
  void ResetHandleMouse();
  void ResetHold();

 protected:
  void OnFrame() override;

 private:
  void HandleTouch();
  void TryRotate(const Touch& touch);
  void TryZoomPan(const Touch& first, const Touch& second);
  void Twist(Vec2 spanBefore, Vec2 span);
  void HandleMouse();
  void HandleLeftButton();
  void CountClick();
  void Hold();
  void PickPivot();

  void InitTouchOrigin(Vec2 position);
  void DragTo(Vec2 position);
  void RotateCamera(Vec2 offset);
  void PanCamera(Vec2 position);
  void ZoomCamera(float zoomDelta, float speed);
  void Roll(float degrees);
  Vec3 WorldPoint(Vec2 position) const;

  /// True while gestures are handled.
  bool isUpdateLocked = true;
  /// A press that began on the interface stays the interface's wherever it is dragged.
  bool beganOnInterface = false;
  bool isDragging = false;
  bool isPanning = false;

  Vec2 touchOrigin{0};
  Vec3 cameraPositonOrigin{0};
  Quat cameraRotationOrigin = NoRotation;
  /// The world point that a pan keeps under the pointer.
  Vec3 touchStart{0};

  float holdTime = 0;
  /// Until when a second click makes a double one.
  std::optional<double> tapTime;
};

}  // namespace kestrapine
