#include "bench/BenchGame.h"

#include "engine/render/Renderer.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayData.h"
#include "game/ui/SceneSwitch.h"

namespace kestrapine {
namespace {

LaunchOptions OffscreenIn(const TempFolder& folder) {
  LaunchOptions options;
  options.engine.offscreen = true;
  options.engine.application.dataFolder = folder.Path();
  options.engine.application.cacheFolder = folder / "cache";
  return options;
}

}  // namespace

BenchGame::BenchGame() : game(OffscreenIn(folder)) {
  Log::SetPrintedLevel(Log::Level::Error);
  GameDataManager::Instance()->Initialize();
  PlayData::SetTutorialComplete(TutorialProgress::MyDiorama);
}

void BenchGame::OpenScene(const std::string& scene) {
  SceneSwitch::ThroughLoadingScreen(scene);
  do {
    Step();
  } while (Scenes::Root().name != scene);
  Step();
}

void BenchGame::OpenPuzzle(const std::string& dioramaID) {
  PlayData::SelectedDioramaID = dioramaID;
  OpenScene(SceneSwitch::PuzzleScene);
}

void BenchGame::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    game.engine.Step();
    Renderer::Finish();
  }
}

}  // namespace kestrapine
