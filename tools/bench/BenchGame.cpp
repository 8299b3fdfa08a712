/*
 * Starts a game in a temporary folder and drives it frame by frame for the benchmarks. Scenes are
 * opened by stepping until the wanted one is the root, and every step waits for its drawing to
 * finish.
 */
#include "bench/BenchGame.h"

#include <cstdlib>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "game/data/DioramaData.h"
#include "game/data/DioramaInfo.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayData.h"
#include "game/ui/SceneSwitch.h"

namespace kestrapine {
namespace {

LaunchOptions OffscreenIn(const TempFolder& folder, IVec2 size) {
  LaunchOptions options;
  options.engine.size = size;
  options.engine.offscreen = true;
  options.engine.application.dataFolder = folder.Path();
  options.engine.application.cacheFolder = folder / "cache";
  return options;
}

int TrianglesOf(const std::string& dioramaID) {
  const auto model = Resources::Load<Model>("Prefabs/" + dioramaID);
  int triangles = 0;
  for (const MeshRenderer* renderer : model->Root().GetAllInSubtree<MeshRenderer>()) {
    triangles += renderer->mesh->TriangleCount();
  }
  return triangles;
}

}  // namespace

// `folder` is declared before `game`, so its path exists when the options are built and it
// outlives the game.
BenchGame::BenchGame(IVec2 screenSize) : game(OffscreenIn(folder, screenSize)) {
  Log::SetPrintedLevel(Log::Level::Error);
  // Has to be set before the audio opens, as SDL reads it when it picks a driver. The last
  // argument replaces a value from the environment.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  Audio::Open();
  GameDataManager::Instance()->Initialize();
  PlayData::SetTutorialComplete(TutorialProgress::MyDiorama);
}

std::string BenchGame::LargestPuzzle() const {
  std::vector<std::string> ids = DioramaData::Keys();
  std::erase_if(ids, [](const std::string& id) {
    const DioramaInfo* info = DioramaInfo::Find(id);
    return !info || info->isBasic || info->isComingSoon;
  });
  // At least one id has to be left, since the maximum of an empty list is undefined. On a tie the
  // first id wins.
  return std::ranges::max(ids, {}, TrianglesOf);
}

void BenchGame::OpenScene(const std::string& scene) {
  SceneSwitch::ThroughLoadingScreen(scene);
  // Steps before it looks, so reopening a scene of the same name also runs at least one frame.
  do {
    Step();
  } while (Scenes::Root().name != scene);
  Step();
}

void BenchGame::OpenPuzzle(const std::string& dioramaID) {
  PlayData::SelectedDioramaID = dioramaID;
  OpenScene(SceneSwitch::PuzzleScene);
}

int BenchGame::Step(int frames) {
  int drawn = 0;
  for (int frame = 0; frame < frames; ++frame) {
    drawn += game.engine.Step();
    // Without this wait, drawing still under way could fall outside a caller's measurement.
    Renderer::Finish();
  }
  return drawn;
}

}  // namespace kestrapine
