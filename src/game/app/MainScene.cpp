#include "engine/render/Camera.h"
#include "game/app/GameScenes.h"
#include "game/models/ThumbnailGenerator.h"
#include "game/screens/GameManager.h"
#include "game/screens/MainUI.h"
#include "game/screens/MainView.h"
#include "game/ui/SceneScaffold.h"

namespace kestrapine {

void GameScenes::BuildMain(Node& root) {
  const SceneScaffold scaffold = SceneScaffold::Build(root);
  // The manager comes before the screen, whose panels read the tables as they are created.
  auto& manager = root.AddChild("GameManager").Add<GameManager>();
  manager.GetNode().SetSiblingIndex(0);
  manager.thumbnailCamera = ThumbnailGenerator::BuildCamera(root);
  const MainView view = MainView::Build(scaffold.safeArea);
  manager.ui = view.ui;
}

}  // namespace kestrapine
