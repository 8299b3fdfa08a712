/*
 * Assembles the nodes that scenes share under one root. Three cameras each draw a single layer, in
 * rising order. The interface camera draws both the screens' canvas and the lower popup canvas,
 * while the upper popup canvas has no camera. `AddPopupManager` hands the manager its two layers
 * and its templates, without which it could not open anything.
 */
#include "game/ui/SceneScaffold.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/ui/BackButtonHandler.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/SaveProblemReporter.h"
#include "game/ui/WaitingPopup.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

// Both lie above the screens' canvas, which has order 0, and overlay popups lie above camera
// popups.
constexpr int CameraPopupOrder = 50;
constexpr int OverlayPopupOrder = 100;

// Clears depth only, so that a camera keeps what those before it have drawn. The tag equals the
// name.
Camera& AddCamera(Node& root, const char* name, int order, int layer) {
  Node& node = root.AddChild(name);
  node.tag = name;
  auto& camera = node.Add<Camera>();
  camera.order = order;
  camera.cullingMask = Layers::Only(layer);
  camera.clearMode = ClearMode::DepthOnly;
  return camera;
}

Node& AddCanvas(Node& root, const char* name, int sortOrder, Camera* camera) {
  Node& node = root.AddChild(name);
  Widgets::MakeCanvas(node, sortOrder).camera = camera;
  return node;
}

void AddPopupManager(Node& root, Camera& uiCamera) {
  Node& node = root.AddChild("PopupManager");
  auto& manager = node.Add<PopupManager>();
  manager.popupUILayerCamera = Widgets::AddSafeArea(
      AddCanvas(root, "CameraPopups", CameraPopupOrder, &uiCamera), "popupUILayerCamera");
  manager.popupUILayerOverlay =
      Widgets::AddSafeArea(AddCanvas(root, "Popups", OverlayPopupOrder, nullptr), "popupUILayerOverlay");
  manager.alertPopupPrefab = PopupTemplates::Alert;
  manager.confirmPopupPrefab = PopupTemplates::Confirm;
  manager.MessagePopupPrefab = PopupTemplates::Toast;
  manager.WaitingPopupPrefab = WaitingPopup::Build;
  manager.LockedAchievementPopupPrefab = PopupTemplates::LockedAchievementToast;
  node.Add<SaveProblemReporter>();
}

}  // namespace

SceneScaffold SceneScaffold::Build(Node& root) {
  Camera& backgroundCamera = AddCamera(root, BackgroundCameraName, -1, Layers::Background);
  // The lowest camera, at order -1, is the one that wipes the last frame's colours.
  backgroundCamera.clearMode = ClearMode::SolidColor;
  backgroundCamera.backgroundColor = Theme::Cream;
  Camera& mainCamera = AddCamera(root, Camera::MainTag, 0, Layers::Default);
  Camera& uiCamera = AddCamera(root, UICameraName, 1, Layers::Interface);

  root.AddChild("BackButtonHandler").Add<BackButtonHandler>();
  Node& canvas = AddCanvas(root, "Canvas", 0, &uiCamera);
  AddPopupManager(root, uiCamera);
  return {backgroundCamera, mainCamera, uiCamera, canvas, Widgets::AddSafeArea(canvas)};
}

}  // namespace kestrapine
