/*
 * Puts the puzzle scene together under the root node it is given. Environment, effects and
 * thumbnails come first, then the PuzzleManager, which receives its materials, cameras, screen and
 * tutor one after another. The snap handler is added to the main camera last and linked with the
 * manager, so both work through the same PuzzleCameraHandler.
 */
#include "engine/render/Camera.h"
#include "engine/render/PostProcess.h"
#include "game/app/GameScenes.h"
#include "game/devtools/AdminPuzzleUI.h"
#include "game/models/ThumbnailGenerator.h"
#include "game/puzzle/AsyncThumbnailManager.h"
#include "game/puzzle/EffectManager.h"
#include "game/puzzle/EnvManager.h"
#include "game/puzzle/PuzzleCameraHandler.h"
#include "game/puzzle/PuzzleItemSnapHandler.h"
#include "game/puzzle/PuzzleManager.h"
#include "game/puzzle/PuzzleTutor.h"
#include "game/puzzle/PuzzleUI.h"
#include "game/puzzle/PuzzleView.h"
#include "game/ui/SceneScaffold.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

// Works on a copy of the shared clay material, so the highlight colour does not reach the models
// that use Clay itself. The gold and the teal material are separate for the same reason.
Material Pulsing(Color color) {
  Material material = *Material::Clay();
  material.highlightColor = color;
  return material;
}

void AddEnvironment(Node& root) {
  Node& node = root.AddChild("EnvManager");
  node.AddChild("Light");
  node.AddChild("Background");
  // Added after its two child nodes, so they are already in place when the component is created.
  auto& environment = node.Add<EnvManager>();
  environment.BackMaterial.gradient.colors = {Color::Hex(0x1F2352), Color::Hex(0x3D3A7E),
                                              Color::Hex(0x8A5FA0), Color::Hex(0xF2A08C)};
  environment.finishPostProcess =
      std::make_shared<PostProcessSettings>(PostProcessSettings{.saturation = 1.08f, .vignette = 0.12f});
}

PuzzleCameraHandler& SetUpCamera(Camera& camera, Node& safeArea) {
  // The completion show takes the camera through the model, which must not be cut.
  camera.nearClip = -100;
  // Together with the near plane this draws a depth of 400 units, 100 of them behind the camera. A
  // negative near plane makes sense only in an orthographic projection.
  camera.farClip = 300;
  camera.GetNode().Add<PostProcess>();
  auto& handler = camera.GetNode().Add<PuzzleCameraHandler>();
  handler.DefaultPreviewRate = 0.5f;
  handler.mousePositionText =
      Widgets::AddLabel(safeArea, "mousePositionText", Place::Top(44, 196), "", Theme::Caption);
  return handler;
}

}  // namespace

void GameScenes::BuildPuzzle(Node& root) {
  const SceneScaffold scaffold = SceneScaffold::Build(root);
  AddEnvironment(root);
  EffectManager::Build(root);
  root.AddChild("AsyncThumbnailManager").Add<AsyncThumbnailManager>();

  auto& manager = root.AddChild("PuzzleManager").Add<PuzzleManager>();
  manager.DefaultMaterial = Material::Clay();
  manager.ThumbnailMaterial = std::make_shared<Material>();
  manager.HighlightMaterial = Pulsing(Theme::Gold);
  manager.ModelPadding = {0.04f, 0.3f};
  manager.SubsetPadding = {0.2f, 0.8f};
  manager.thumbnailCamera = ThumbnailGenerator::BuildCamera(root);
  manager.cameraHandler = SetUpCamera(scaffold.mainCamera, scaffold.safeArea);
  // The tutor and the admin panel are both built from this screen, so it has to be set before
  // them.
  manager.ui = PuzzleView::BuildScreen(scaffold.safeArea);
  manager.tutor = PuzzleView::BuildTutor(*manager.ui);
  AdminPuzzleUI::Build(manager.ui->GetNode());

  auto& snapHandler = scaffold.mainCamera.GetNode().Add<PuzzleItemSnapHandler>();
  // Reads the handler that SetUpCamera stored in the manager, so the camera must be set up before
  // this.
  snapHandler.cameraHandler = manager.cameraHandler;
  PuzzleView::BuildDragImage(snapHandler, scaffold.canvas);
  snapHandler.HighlightMaterial = Pulsing(Theme::Teal);
  snapHandler.ShowDebugRect = false;
  manager.snapHandler = snapHandler;
}

}  // namespace kestrapine
