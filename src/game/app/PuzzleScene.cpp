#include "game/app/GameScenes.h"
#include "game/ui/SceneScaffold.h"

namespace kestrapine {

void GameScenes::BuildPuzzle(Node& root) {
  SceneScaffold::Build(root);
}

}  // namespace kestrapine
