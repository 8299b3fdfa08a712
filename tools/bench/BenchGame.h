#pragma once

#include "game/app/Game.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {

/// The real game, offscreen on a fresh data folder, with its tables loaded and the tutorials done.
class BenchGame {
 public:
  BenchGame();

  /// Through the loading screen, until the scene has had its first frame.
  void OpenScene(const std::string& scene);
  void OpenPuzzle(const std::string& dioramaID);
  /// Whole frames, drawing included.
  void Step(int frames = 1);

 private:
  TempFolder folder;
  Game game;
};

}  // namespace kestrapine
