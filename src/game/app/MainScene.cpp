#include "game/app/GameScenes.h"
#include "game/ui/DebugConsole.h"
#include "game/ui/SceneScaffold.h"

namespace kestrapine {

void GameScenes::BuildMain(Node& root) {
  SceneScaffold::Build(root);
  DebugConsole::Install();
}

}  // namespace kestrapine
