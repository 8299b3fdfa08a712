/*
 * Registers the three scenes, the loading scene first because Game opens with Scenes::Load(0).
 */
#include "game/app/GameScenes.h"

#include "engine/core/Scenes.h"
#include "game/ui/SceneSwitch.h"

namespace kestrapine {

void GameScenes::Register() {
  Scenes::Register(SceneSwitch::LoadingSceneName, BuildLoading);
  Scenes::Register(SceneSwitch::MainScene, BuildMain);
  Scenes::Register(SceneSwitch::PuzzleScene, BuildPuzzle);
}

}  // namespace kestrapine
