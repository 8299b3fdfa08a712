#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "tests/play/harness/WindowFixture.h"
#include "tests/play/steps/PuzzleSteps.h"

namespace kestrapine {
namespace {

using namespace std::chrono_literals;

IVec2 InWindow(Vec2 screenPoint) {
  return {screenPoint.x, 960 - screenPoint.y};
}

class GameInAWindow : public WindowFixture {
 protected:
  static void DragOutOfTray(IVec2 cell, IVec2 to) {
    PointAt(cell);
    Xdo({"mousedown", "1", "sleep", "0.1"});
    PointAt(cell - IVec2(0, 50));
    std::this_thread::sleep_for(100ms);
    PointAt(to);
    Xdo({"sleep", "0.1", "mouseup", "1", "sleep", "0.8"});
  }

  bool HasLogged(const std::string& text) const {
    return Files::Read(folder / "log").find(text) != text.npos;
  }
};

TEST_F(GameInAWindow, ANewPlayerFinishesTheFirstPuzzleByMouse) {
  // The real game cannot be asked where things are, so its twin is.
  Player twin = PlayerInPuzzle(FirstDiorama);
  const std::vector<Target> targets = Targets(twin);
  const UiNode firstCell = twin.WaitFor(targets.front().cell);
  const IVec2 corner = InWindow(twin.WaitFor("PuzzleUI/backButton").Center());
  const IVec2 middle(270, 480);
  const IVec2 shutter(270, 880);

  ASSERT_NO_FATAL_FAILURE(Open({ChildProcess::Built("kestrapine")}));
  ASSERT_TRUE(Logs("load completed"));
  // Progress is recorded at every piece; this is the last.
  const std::string Completed = "SetTutorialComplete: CompleteFirstPuzzle";
  // It runs in real time. A drag that comes too early lands nothing, and is made again in the next round.
  for (int round = 0; round < 12 && !HasLogged(Completed); ++round) {
    for (std::size_t i = 0; i < targets.size() && !HasLogged(Completed); ++i) {
      DragOutOfTray(InWindow(firstCell.Center()), InWindow(DropPoint(targets[i], firstCell.rect)));
      // The lesson wants its message clicked away, and then the model touched.
      for (int click = 0; i == 0 && click < 8; ++click) {
        Click(middle);
        std::this_thread::sleep_for(400ms);
      }
    }
  }
  ASSERT_TRUE(HasLogged(Completed));

  const std::filesystem::path photo = folder / "data/cache/Kestrapine.png";
  EXPECT_TRUE(Eventually([&] {
    if (std::filesystem::exists(photo)) return true;
    Click(shutter);
    return false;
  }));
  // The same corner leads out of the share buttons, the overlay and the puzzle, to the white bottom bar.
  // There a click too many opens the profile, which Escape closes.
  for (int attempt = 1; Pixel({4, 955}) != Color::White(); ++attempt) {
    ASSERT_LT(attempt, 120) << "The catalogue never showed";
    if (attempt % 8 == 0) {
      Xdo({"key", "Escape"});
    } else {
      Click(corner);
    }
    std::this_thread::sleep_for(1s);
  }

  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(), 0);
  EXPECT_FALSE(HasLogged("[error]"));
  ChildProcess driver({ChildProcess::Built("kestrapine-drive"), "--data-dir", folder / "data"},
                      folder / "log");
  driver.WriteLine("prefs");
  const Json save =
      Json::parse(Json::parse(driver.ReadLine().value())["values"]["savedata"].get<std::string>());
  EXPECT_EQ(save["invenItems"][FirstDiorama + "/Desk"], 1);
}

}  // namespace
}  // namespace kestrapine
