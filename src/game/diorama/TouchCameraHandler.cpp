/*
 * Turns touches, or the mouse where there is no touch, into orbiting, panning, zooming and rolling
 * of the camera's node. OnFrame notes where a press began and picks the point to orbit, then
 * passes the input to HandleTouch or HandleMouse. A drag is measured from the pose that
 * InitTouchOrigin stores, and a pan from the world point in touchStart, so both must be set when
 * the gesture begins. The events tell listeners what the gesture did.
 */
#include "game/diorama/TouchCameraHandler.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/TextInput.h"

namespace kestrapine {
namespace {

constexpr float TouchZoomMultiplier = 0.0003f;
constexpr float WheelZoomMultiplier = 0.1f;
constexpr float WheelAxisPerNotch = 0.15f;
/// How far beyond either side of the view the target may be panned.
constexpr float PanSideMargin = 0.4f;
constexpr float ViewSizesPerProbe = 15;

bool TouchBegan() {
  return std::ranges::any_of(Input::Touches(),
                             [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

float DirectionAngle(Vec2 vector) {
  return glm::degrees(std::atan2(vector.y, vector.x));
}

}  // namespace

void TouchCameraHandler::ResetHandleMouse() {
  ResetHold();
  isDragging = isPanning = false;
}

void TouchCameraHandler::ResetHold() {
  holdTime = 0;
  onResetHold.Emit();
}

void TouchCameraHandler::OnFrame() {
  const bool isPressed = Input::WasPressed(MouseButton::Left);
  const bool isOverInterface = Pointers::IsOverInterface();
  if (isPressed || Input::WasPressed(MouseButton::Right)) {
    // Kept for the whole gesture, so a press that starts on a panel and slides off it does not
    // move the camera.
    beganOnInterface = isOverInterface;
    isDragging = isPanning = false;
  }
  // Comes before the handlers, so that a drag beginning in this frame turns about the new pivot. A
  // ratio of 0 or less leaves the pivot alone.
  if (pivotDistanceRatio > 0 && (isPressed || TouchBegan())) PickPivot();

  if (!isUpdateLocked || isOverInterface) return;
  Input::IsTouchSupported() ? HandleTouch() : HandleMouse();
}

void TouchCameraHandler::HandleTouch() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.empty() || beganOnInterface) return;
  if (touches.size() == 1) {
    TryRotate(touches[0]);
  } else if (touches.size() == 2) {
    TryZoomPan(touches[0], touches[1]);
  } else {
    // Three or more fingers end both gestures, so that going back to fewer starts from a fresh
    // origin.
    isDragging = isPanning = false;
  }
  onTouch.Emit();
}

void TouchCameraHandler::TryRotate(const Touch& touch) {
  isPanning = false;
  switch (touch.phase) {
    case TouchPhase::Began:
      return InitTouchOrigin(touch.position);
    case TouchPhase::Moved:
      return DragTo(touch.position);
    case TouchPhase::Stationary:
      return Hold();
    case TouchPhase::Ended:
      return ResetHandleMouse();
  }
}

void TouchCameraHandler::TryZoomPan(const Touch& first, const Touch& second) {
  isDragging = false;
  if (first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended) {
    MinTurnAngle = DefaultMinTurnAngle;
    isPanning = false;
    // The finger that stays down begins a new drag at its own position; with the old origin the
    // view would jump.
    return InitTouchOrigin((first.phase == TouchPhase::Ended ? second : first).position);
  }

  const Vec2 span = second.position - first.position;
  // Undoes both fingers' moves. If the first went from 110 to 100 and the second from 190 to 200,
  // the span is 100 and was 80, so the zoom gets 20.
  const Vec2 spanBefore = span - second.delta + first.delta;
  // The grabbed point is taken in the first frame of a pan and then kept.
  if (!std::exchange(isPanning, true)) touchStart = WorldPoint(Input::Pointer());
  if (first.phase == TouchPhase::Moved && second.phase == TouchPhase::Moved) {
    PanCamera(Input::Pointer());
    ZoomCamera(glm::length(span) - glm::length(spanBefore), TouchZoomMultiplier);
  }
  if (zRotateEnabled) Twist(spanBefore, span);
}

void TouchCameraHandler::Twist(Vec2 spanBefore, Vec2 span) {
  // Directions jump from 180 to -180 degrees, so a plain subtraction could turn a small twist into
  // nearly a full turn.
  const float turn = DeltaAngle(DirectionAngle(spanBefore), DirectionAngle(span));
  if (std::abs(turn) <= MinTurnAngle) return;
  // Once a twist has passed the threshold, smaller turns count too, until a finger is lifted and
  // the default comes back.
  MinTurnAngle = 0;
  Roll(-turn * PinchTurnRatio);
}

void TouchCameraHandler::HandleMouse() {
  if (!beganOnInterface) {
    HandleLeftButton();
    if (Input::WasPressed(MouseButton::Right)) onTouch.Emit();
    if (Input::IsHeld(MouseButton::Right)) {
      if (!std::exchange(isPanning, true)) touchStart = WorldPoint(Input::Pointer());
      PanCamera(Input::Pointer());
    }
  }
  // Q and E are also letters, and must not roll the camera while a title is being typed.
  if (!TextInput::IsTyping()) {
    if (Input::IsHeld(Key::Q)) Roll(-1);
    if (Input::IsHeld(Key::E)) Roll(1);
  }
  ZoomCamera(Input::Wheel() * WheelAxisPerNotch, WheelZoomMultiplier);
}

void TouchCameraHandler::HandleLeftButton() {
  if (Input::WasPressed(MouseButton::Left)) {
    InitTouchOrigin(Input::Pointer());
    CountClick();
    onTouch.Emit();
  } else if (Input::IsHeld(MouseButton::Left)) {
    Hold();
    // Follows Hold, so that a pointer that has moved too far clears the time just added.
    DragTo(Input::Pointer());
  } else if (Input::WasReleased(MouseButton::Left)) {
    ResetHandleMouse();
  }
}

void TouchCameraHandler::CountClick() {
  if (tapTime && Time::Now() <= *tapTime) {
    // Forgets the first press, so a third cannot pair with the second. With a limit of 0.3,
    // presses at 0, 0.2 and 0.4 give one double tap, at 0.2.
    tapTime.reset();
    onDoubleTap.Emit();
  } else {
    tapTime = Time::Now() + MaxDubbleTapTime;
  }
}

void TouchCameraHandler::Hold() {
  holdTime += Time::Delta();
  // Emits in every further frame of the hold until ResetHold, so listeners must bear repeats.
  if (holdTime >= MaxHoldTime) onHold.Emit();
}

void TouchCameraHandler::PickPivot() {
  const float size = mainCamera->orthographicSize;
  std::optional<CastHit> hit;
  // Zoomed out beyond this share of the largest size, nothing is probed and the pivot goes to the
  // world's origin.
  if (size < OrthoZoomBounds[1] * ignorePivot) {
    hit = Physics::CastSphere(mainCamera->ViewportRay(mainCamera->axisPoint),
                              castRadiusMod * size / ViewSizesPerProbe);
  }
  if (hit && hit->node->layer == Layers::Background) hit.reset();

  if (!hit) {
    targetPosition = Vec3(0);
  } else if (const auto* renderer = hit->node->Get<MeshRenderer>()) {
    // A ratio of 0.5 puts the pivot halfway between the object's centre and the point that was
    // hit; 1 puts it on that point.
    targetPosition = Lerp(renderer->WorldBounds().Center(), hit->point, pivotDistanceRatio);
  }
  pivotActivated.Set(hit.has_value());
}

void TouchCameraHandler::InitTouchOrigin(Vec2 position) {
  isDragging = true;
  touchOrigin = position;
  cameraPositonOrigin = GetNode().Position();
  cameraRotationOrigin = GetNode().Rotation();
}

void TouchCameraHandler::DragTo(Vec2 position) {
  // A drag can arrive without its beginning, for instance after a reset; starting it here makes
  // the first offset 0.
  if (!isDragging) InitTouchOrigin(position);
  // In shares of the screen: 192 pixels across a width of 1920 are 0.1, whatever the resolution.
  const Vec2 offset = (position - touchOrigin) / Vec2(mainCamera->PixelSize());
  RotateCamera(offset);
  if (glm::length(offset) > cancelHoldDelta) ResetHold();
}

void TouchCameraHandler::RotateCamera(Vec2 offset) {
  Node& node = GetNode();
  // An offset of 0 is skipped just when the camera already stands as it did at the start; a drag
  // that has come back there must still undo its turn.
  if (isLockRotate || (offset == Vec2(0) && node.Rotation() == cameraRotationOrigin)) return;
  // The offset is the total since the drag began, so the turn is applied to the starting pose; on
  // the present one it would add up frame after frame.
  node.SetPosition(cameraPositonOrigin);
  node.SetRotation(cameraRotationOrigin);
  node.RotateAround(targetPosition, rotateByDefault ? AxisUp : node.Up(), offset.x * TurnAxisXSpeed);

  // Dividing by the aspect makes a pixel turn the camera as far vertically as horizontally.
  float pitch = -TurnAxisXSpeed * offset.y / mainCamera->Aspect();
  if (lockRotationAxisY) {
    const float start = DeltaAngle(0, ToEuler(cameraRotationOrigin).x);
    // Limits the resulting angle, not the turn: from 30 with a maximum of 80, a wish for 70
    // becomes 80 - 30 = 50.
    pitch = std::clamp(start + pitch, RotationAxisYMin, RotationAxisYMax) - start;
  }
  // Right is read after the turn above, so the tilt follows the new heading.
  node.RotateAround(targetPosition, node.Right(), pitch);
  onRotate.Emit();
}

void TouchCameraHandler::PanCamera(Vec2 position) {
  if (isLockPanning) return;
  const Vec3 before = GetNode().Position();
  // Moves the camera so that the grabbed point lies under the pointer again; a pointer at rest
  // then gives no further movement.
  GetNode().SetPosition(before + touchStart - WorldPoint(position));
  const Vec2 target = mainCamera->WorldToViewport(targetPosition);
  const bool isLost =
      target.x < -PanSideMargin || target.x > 1 + PanSideMargin || target.y < 0 || target.y > 1;
  // The move is tried first and undone if the pivot has left the allowed area: x of 1.3 is kept, y
  // of 1.1 is not.
  isLost ? GetNode().SetPosition(before) : onPanning.Emit();
}

void TouchCameraHandler::ZoomCamera(float zoomDelta, float speed) {
  if (zoomDelta == 0 || isLockZoomming) return;
  float& size = mainCamera->orthographicSize;
  // The step is a share of the present size, so zooming feels alike near and far. A share of 0.05
  // takes 10 to 9.5, and a positive delta brings the view closer.
  size = std::clamp(size - zoomDelta * OrthoZoomSpeed * speed * size, OrthoZoomBounds[0], OrthoZoomBounds[1]);
  onZoom.Emit(size / OrthoZoomBounds[1]);
}

void TouchCameraHandler::Roll(float degrees) {
  // Multiplying on the right rolls about the camera's own z axis, and its position stays.
  GetNode().SetRotation(GetNode().Rotation() * FromEuler({0, 0, degrees}));
}

Vec3 TouchCameraHandler::WorldPoint(Vec2 position) const {
  return mainCamera->ScreenToWorld({position, 0});
}

}  // namespace kestrapine
