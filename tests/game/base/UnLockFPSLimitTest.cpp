#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scenes.h"
#include "game/base/UnLockFPSLimit.h"

namespace kestrapine {
namespace {

void Open(const std::string& scene) {
  Scenes::Load(scene);
  FrameLoop::RunFrame(0);
  FrameLoop::RunFrame(0);
}

// A first start opens the loading scene twice, and the second is built while the first still lifts the cap.
TEST(UnLockFPSLimit, FramesKeepToTheDisplayAgainOnceTheLastLiftingSceneCloses) {
  Scenes::Register("Loading", [](Node& root) { root.AddChild("UnLockFPSLimit").Add<UnLockFPSLimit>(); });
  Scenes::Register("Main", [](Node&) {});
  for (const int loadings : {1, 2, 3}) {
    for (int i = 0; i < loadings; ++i) {
      Open("Loading");
      EXPECT_GT(Application::TargetFrameRate(), 60);
    }
    Open("Main");
    EXPECT_EQ(Application::TargetFrameRate(), Application::DisplayRate) << loadings << " loadings";
  }
  Scenes::UnloadAll();
}

}  // namespace
}  // namespace kestrapine
