/*
 * Places the main camera, fits its orthographic size to a target and slides it to a point. Build
 * sets the pose before it adds the controller, and OnCreated records that pose as the one
 * ResetCamera returns to. A slide lives in the focusing tween, which a new slide, SetView or a
 * player's gesture stops.
 */
#include "game/diorama/CameraController.h"

#include "engine/render/Camera.h"
#include "engine/render/PostProcess.h"
#include "game/diorama/TouchCameraHandler.h"
#include "game/models/MeshBoundsHelper.h"
#include "game/ui/SceneScaffold.h"

namespace kestrapine {
namespace {

constexpr Vec3 UsualView{30, 225, 0};
/// Where in the clip range the subject stands.
constexpr float SubjectDepth = 0.4f;

// Steps back from the subject against the view direction, so the camera must already be turned as
// wanted. With clip planes at 0 and 100 it stands 40 units away. In an orthographic view this
// distance affects clipping, not the size of the picture.
Vec3 StandpointFor(const Camera& camera, Vec3 subject) {
  return subject - camera.GetNode().Forward() * (camera.farClip - camera.nearClip) * SubjectDepth;
}

void AddGestures(Camera& camera) {
  auto& gestures = camera.GetNode().Add<TouchCameraHandler>();
  gestures.mainCamera = camera;
  gestures.lockRotationAxisY = true;
  gestures.RotationAxisYMin = 2;
  gestures.RotationAxisYMax = 88;
  gestures.OrthoZoomSpeed = 7;
  gestures.MaxDubbleTapTime = 0.3f;
  // A close view turns about what it shows, and a wide one about the plate.
  gestures.pivotDistanceRatio = 1;
  gestures.ignorePivot = 0.35f;
}

}  // namespace

CameraController& CameraController::Build(Camera& camera) {
  Node& node = camera.GetNode();
  node.SetEulerAngles(UsualView);
  node.SetPosition(StandpointFor(camera, Vec3(0)));
  camera.cullingMask |= Layers::Only(GuideLayer);
  node.Add<PostProcess>();
  // OnCreated looks up the gesture handler on this node, so it is added before the controller.
  AddGestures(camera);

  auto& controller = node.Add<CameraController>();
  // At 0.5 this cancels the factor 2 in UpdateOrthographicSize, so the fitted size is used as it
  // is.
  controller.DefaultPreviewRate = 0.5f;
  // The editor's bar and sheet leave a little less than half the height free.
  controller.PaddingRateXY = {0.06f, 1.15f};
  return controller;
}

void CameraController::ResetCamera() {
  SetView(DefaultOrthSize, defaultCameraPosition, defaultCameraQuaternion);
  SetSizeAndBounds(DefaultOrthSize);
}

void CameraController::SetSizeAndBounds(float newOrthSize) {
  Log::Info("CamaraController.SetSizeAndBounds() newOrthSize: {}", newOrthSize);
  mainCamera->orthographicSize = newOrthSize;
  // At the default size of 9.5 the zoom runs from 0.475 to 19.
  GetNode().Get<TouchCameraHandler>()->OrthoZoomBounds = {OrthoZoomMinMax[0] * newOrthSize,
                                                          OrthoZoomMinMax[1] * newOrthSize};
}

void CameraController::SetView(float size, Vec3 position, Quat rotation) {
  // A slide still running would overwrite the new position.
  StopFocusing();
  mainCamera->orthographicSize = size;
  mainCamera->GetNode().SetPosition(position);
  mainCamera->GetNode().SetRotation(rotation);
}

void CameraController::UpdateOrthographicSize(const Node& target, bool updatePosition) {
  const Bounds bounds = MeshBoundsHelper::GetBounds(target);
  const float size =
      2 * MeshBoundsHelper::FittingSize(bounds, *mainCamera, PaddingRateXY) * DefaultPreviewRate;
  // Rejects a size of zero, infinity or NaN, and a centre that is not finite, before anything is
  // changed.
  if (!std::isnormal(size) || !IsFinite(bounds.Center())) return;
  if (updatePosition) UpdatePosition(bounds.Center());
  mainCamera->orthographicSize = size;
}

void CameraController::UpdatePosition(Vec3 position) {
  mainCamera->GetNode().SetPosition(StandpointFor(*mainCamera, position));
}

void CameraController::FocusCamera(const Node* target, float duration, Callback<> onComplete) {
  // With no target nothing happens: a running slide goes on, and onComplete is not called.
  if (target) FocusCamera(target->Position(), duration, std::move(onComplete));
}

void CameraController::FocusCamera(Vec3 targetPosition, float duration, Callback<> onComplete) {
  Node& node = mainCamera->GetNode();
  // Keeping the target's present depth makes the move purely sideways. From the origin, looking
  // along +Z, a target at (3, 1, 10) has depth 10, and the camera goes to (3, 1, 0).
  const float depth = glm::dot(targetPosition - node.Position(), node.Forward());
  StopFocusing();
  focusing =
      Tween::Move(node, targetPosition - node.Forward() * depth, duration).OnComplete(std::move(onComplete));
}

void CameraController::OnCreated() {
  Singleton::OnCreated();
  mainCamera = Camera::Main();
  if (!mainCamera) return Log::Error("mainCamera를 찾지 못했습니다. ");
  defaultCameraPosition = mainCamera->GetNode().Position();
  defaultCameraQuaternion = mainCamera->GetNode().Rotation();
  if (const Node* node = Scenes::FindTagged(SceneScaffold::BackgroundCameraName))
    backgroundCamera = node->Get<Camera>();

  // A slide that went on under the player's fingers would tear the view from them.
  auto& gestures = *GetNode().Get<TouchCameraHandler>();
  gestures.onRotate.Connect(this, &CameraController::StopFocusing);
  gestures.onPanning.Connect(this, &CameraController::StopFocusing);
}

}  // namespace kestrapine
