#pragma once

#include "game/app/Game.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {

/// The real game, offscreen on a fresh data folder, with its tables loaded and the tutorials done. Its
/// sound is decoded and mixed, for a device that plays nothing.
class BenchGame {
 public:
  explicit BenchGame(IVec2 screenSize = EngineOptions{}.size);

  /// The id of the puzzle whose model has the most triangles.
  std::string LargestPuzzle() const;

  /// Through the loading screen, until the scene has had its first frame.
  void OpenScene(const std::string& scene);
  void OpenPuzzle(const std::string& dioramaID);
  /// Whole frames, drawing included. Gives the number that drew a picture.
  int Step(int frames = 1);
  void SetMinimised(bool minimised) { game.engine.SetPaused(minimised); }

 private:
  TempFolder folder;
  Game game;
};

}  // namespace kestrapine
