#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace kestrapine {

/// The two ways from one scene to another.
class SceneSwitch {
 public:
  static constexpr const char* LoadingSceneName = "Loading";
  static constexpr const char* MainScene = "Main";
  static constexpr const char* PuzzleScene = "Puzzle";

  /// Loads the scene behind the waiting popup. The scene's manager starts it.
  static Routine InPlace(std::string sceneName);

  /// Whether either way has been taken, and its scene has not come yet.
  static bool IsUnderWay();

  /// Reopens the loading scene at the end of this frame, which then loads the scene.
  static void ThroughLoadingScreen(std::string sceneName);
  /// The scene last asked for through the loading screen; empty before the first request.
  static const std::string& SceneNameToLoad();
};

}  // namespace kestrapine
