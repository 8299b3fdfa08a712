/*
 * Reads the pointer once a frame and turns the target, or pans and zooms the main camera. One
 * finger takes the mouse path, while two fingers go to the pinch path; both share `touchStart`,
 * the pan and the zoom. A left drag sets `clicked`, and its release goes through `CancelRotate`,
 * which in snap mode starts a timed turn that blocks input until it ends. Fit the view before
 * deriving the zoom bounds, since these are multiples of the size at that moment.
 */
#include "game/puzzle/PuzzleCameraHandler.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointers.h"
#include "game/models/MeshBoundsHelper.h"

namespace kestrapine {
namespace {

constexpr float SnapDegreesPerScreen = 180;
constexpr float LongestTurn = 0.5f;
constexpr float TouchZoomMultiplier = 0.0003f;
constexpr float WheelZoomMultiplier = 0.1f;
constexpr float WheelUnitsPerNotch = 0.2f;

}  // namespace

void PuzzleCameraHandler::OnCreated() {
  Singleton::OnCreated();
  cam = Camera::Main();
  mousePositionText->GetNode().SetActive(Application::IsDebug());
}

// The order of the checks matters: a running turn comes first, so that no gesture writes the
// rotation along with it. A drag that has begun goes on over the interface, but a new one cannot
// start there.
void PuzzleCameraHandler::OnFrame() {
  if (Application::IsDebug()) {
    mousePositionText->SetText(fmt::format("({:.0f},{:.0f})", Input::Pointer().x, Input::Pointer().y));
  }
  if (!target || turn.IsRunning()) return;
  // Wherever the drag ended, even over the tray or while gestures were off, the model must settle.
  if (clicked && !Input::IsHeld(MouseButton::Left)) return CancelRotate();
  if (Pointers::IsOverInterface() && !clicked) return;

  const bool isPhone = Application::Settings().host != HostKind::Editor;
  IsTouchTestMode || (isPhone && Input::IsTouchSupported()) ? HandleTouch() : HandleMouse();
}

void PuzzleCameraHandler::HandleTouch() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.empty() || Pointers::IsOverInterface(touches[0].id)) return;
  if (touches.size() == 1) return HandleMouse();
  // With a second finger the pointer jumps, and so would the model.
  CancelRotate();
  if (touches.size() == 2) TryPanAndZoom(touches[0], touches[1]);
}

void PuzzleCameraHandler::HandleMouse() {
  if (Input::WasPressed(MouseButton::Left)) {
    startPosition = Input::Pointer();
    startYaw = target->EulerAngles().y;
    clicked = true;
  } else if (clicked) {
    FollowDrag();
  } else if (Input::WasPressed(MouseButton::Right)) {
    touchStart = WorldPointOfPointer();
  } else if (Input::IsHeld(MouseButton::Right)) {
    PanCamera();
  } else if (Input::WasReleased(MouseButton::Right)) {
    onUpdate.Emit();
  }
  // The speed grows with the size, so that a step changes the view by the same share at any zoom.
  // With the default speed a wheel value of 1 gives 0.2 * 5 * 0.1, so a size of 10 becomes 9.
  ZoomCamera(Input::Wheel() * WheelUnitsPerNotch,
             OrthoZoomSpeed * WheelZoomMultiplier * cam->orthographicSize);
}

// Snap mode measures from the start of the drag: from yaw 90, a quarter of the screen to the right
// gives 90 - 45 = 45. Free mode adds up small turns instead, and so must move `startPosition` on
// each time.
void PuzzleCameraHandler::FollowDrag() {
  const Vec2 way = (Input::Pointer() - startPosition) / Vec2(Screen::Size());
  if (isOnSnapMode) {
    target->SetEulerAngles({target->EulerAngles().x, startYaw - way.x * SnapDegreesPerScreen, 0});
    return;
  }
  target->RotateAround(Vec3(0), target->Up(), -way.x * RotateSpeed);
  // Dividing by the aspect makes equal pixels turn equally both ways. On a 1000 by 500 view, 100
  // pixels are 0.1 across and 0.2 up, and both come to 18 degrees at the default speed.
  target->RotateAround(Vec3(0), cam->GetNode().Right(), way.y * RotateSpeed / cam->Aspect());
  startPosition = Input::Pointer();
}

// Does nothing without a drag, so it can be called at any time. A yaw of 130 is 1.44 quarters and
// settles on 90; 140 settles on 180.
void PuzzleCameraHandler::CancelRotate() {
  if (!std::exchange(clicked, false)) return;
  isOnZoomingOrPanning = false;
  if (isOnSnapMode) DoRotate(std::nearbyint(target->EulerAngles().y / 90) * 90);
}

void PuzzleCameraHandler::Release() {
  clicked = false;
  turn.Stop();
}

RoutineHandle PuzzleCameraHandler::DoRotate(float toAngle) {
  turn.Stop();
  return turn = Start(Turn(toAngle));
}

// At the default speed, settling by up to 45 degrees takes a quarter of a second. The time limit
// allows about 90 degrees; whatever is left is made up at once by setting the goal, before the
// signals go out.
Routine PuzzleCameraHandler::Turn(float toAngle) {
  const Vec3 angles = target->EulerAngles();
  const Quat goal = FromEuler({angles.x, toAngle, angles.z});
  for (float time = 0; std::abs(toAngle - target->EulerAngles().y) > 1 && time <= LongestTurn;) {
    target->SetRotation(RotateTowards(target->Rotation(), goal, RotateSpeed * Time::Delta()));
    co_await EndOfFrame();
    time += Time::Delta();
  }
  target->SetRotation(goal);
  onUpdate.Emit();
  onRotate.Emit();
}

void PuzzleCameraHandler::TryPanAndZoom(const Touch& first, const Touch& second) {
  if (second.phase == TouchPhase::Began) {
    touchStart = WorldPointOfPointer();
  } else if (first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended) {
    isOnZoomingOrPanning = false;
  }
  if (first.phase != TouchPhase::Moved || second.phase != TouchPhase::Moved) return;
  // A gesture that is just starting anchors here, or the first pan would jump from an old point.
  if (!isOnZoomingOrPanning) touchStart = WorldPointOfPointer();

  const float spreadBefore = glm::distance(first.position - first.delta, second.position - second.delta);
  const float spread = glm::distance(first.position, second.position);
  PanCamera();
  ZoomCamera(spread - spreadBefore, OrthoZoomSpeed * TouchZoomMultiplier * cam->orthographicSize);
}

Vec3 PuzzleCameraHandler::WorldPointOfPointer() const {
  return cam->ScreenToWorld(Vec3(Input::Pointer(), 0));
}

void PuzzleCameraHandler::PanCamera() {
  if (isPanningLocked) return;
  // Moving by the difference brings the anchored point back under the pointer, so a pointer at
  // rest moves nothing in the next frame.
  cam->GetNode().SetPosition(cam->GetNode().Position() + touchStart - WorldPointOfPointer());
  isOnZoomingOrPanning = true;
  onUpdate.Emit();
}

void PuzzleCameraHandler::ZoomCamera(float zoomDelta, float speed) {
  if (zoomDelta == 0 || isZoommingLocked) return;
  cam->orthographicSize =
      std::clamp(cam->orthographicSize - zoomDelta * speed, orthoZoomBounds[0], orthoZoomBounds[1]);
  isOnZoomingOrPanning = true;
  onUpdate.Emit();
}

Vec3 PuzzleCameraHandler::UpdateOrthographicSize(const Node& model, Vec2 padding, bool updatePosition) {
  const Bounds bounds = MeshBoundsHelper::GetBounds(model);
  if (updatePosition) UpdateDistancePosition(bounds.Center());
  cam->orthographicSize = 2 * MeshBoundsHelper::FittingSize(bounds, *cam, padding) * DefaultPreviewRate;
  return bounds.Center();
}

void PuzzleCameraHandler::UpdateOrthoZoomBounds() {
  orthoZoomBounds = OrthoZoomMinMax * cam->orthographicSize;
}

void PuzzleCameraHandler::UpdateDistancePosition(Vec3 targetPosition) {
  // Puts the point about midway between the clip planes, which leaves depth both before and behind
  // it.
  cam->GetNode().SetPosition(targetPosition -
                             cam->GetNode().Forward() * (cam->farClip - cam->nearClip) / 2.0f);
}

void PuzzleCameraHandler::FocusCamera(Vec3 targetPosition, Vec2 viewportPosition, float duration) {
  const Vec3 goal = FocusedPosition(targetPosition, viewportPosition, cam->WorldToViewport(targetPosition).z);
  if (duration > 0) {
    Tween::Move(cam->GetNode(), goal, duration);
  } else {
    cam->GetNode().SetPosition(goal);
  }
}

Vec3 PuzzleCameraHandler::FocusedPosition(Vec3 targetPosition, Vec2 viewportPosition, float depth) const {
  // Shifts the camera by the gap between the point and what now shows at that place. This holds
  // only while the camera's rotation and size stay the same.
  return cam->GetNode().Position() + targetPosition - cam->ViewportToWorld(Vec3(viewportPosition, depth));
}

}  // namespace kestrapine
