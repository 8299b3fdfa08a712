/*
 * Builds the cameras, lighting and game data that the diorama and model tests share, then runs one
 * frame so that a test starts from a settled scene. Game data is initialised before anything is
 * built.
 */
#pragma once

#include "engine/render/Camera.h"
#include "game/data/GameDataManager.h"
#include "game/diorama/CameraController.h"
#include "game/diorama/LightEnvManager.h"
#include "game/models/ThumbnailGenerator.h"
#include "game/ui/SceneScaffold.h"
#include "tests/support/EngineFixture.h"

namespace kestrapine {

/// The main scene's cameras and lighting, without its screens.
class StageFixture : public EngineFixture {
 protected:
  StageFixture() : EngineFixture(WithBakedAssets()) {
    // Drawing stays off until a test that needs it turns it on.
    engine.SetDrawing(false);
    GameDataManager::Instance()->Initialize();
    Ref<Camera> previewCamera;
    Scenes::Root().AddChild("scene", [&](Node& root) {
      const SceneScaffold scaffold = SceneScaffold::Build(root);
      camera = scaffold.mainCamera;
      screen = scaffold.safeArea;
      previewCamera = ThumbnailGenerator::BuildCamera(root);
      CameraController::Build(*camera);
      LightEnvManager::Build(root);
    });
    // The reference is filled inside the build callback above, so it can be used only once
    // AddChild has returned.
    ThumbnailGenerator::Initialize(*previewCamera);
    Step();
  }

  Ref<Camera> camera;
  Ref<Node> screen;
};

}  // namespace kestrapine
