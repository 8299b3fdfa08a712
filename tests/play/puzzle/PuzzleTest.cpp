#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/render/Picture.h"
#include "tests/play/steps/PuzzleSteps.h"
#include "tests/support/BakedAssets.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Has two segments, a set in each, a special piece and a replaceable pair.
const std::string Harbour = "0057_HarbourLight";

std::vector<std::string> NamesLeft(Player& player) {
  std::vector<std::string> names;
  for (const Target& target : Targets(player)) names.push_back(target.name);
  return names;
}

void WatchAdvert(Player& player, const std::string& button) {
  player.Tap(button);
  player.Wait(4);
}

TEST(Puzzle, ANewPlayerIsTaughtFinishesTakesAPhotoAndLeavesWithTheRewards) {
  Player player;
  WaitForPuzzle(player);
  player.WaitFor("snapGuide");
  EXPECT_FALSE(player.Sees("PuzzleUI/backButton"));
  EXPECT_THROW(PlacePiece(player, Targets(player)[1]), std::runtime_error);
  // A sideways drag must not end the lesson.
  const Vec2 firstCell = player.WaitFor(Targets(player).front().cell).Center();
  player.Drag(firstCell, firstCell + Vec2(200, 0));

  FollowFirstLesson(player);
  FinishPuzzle(player);
  const Json save = player.Save();
  EXPECT_EQ(save["puzzleState"][FirstDiorama]["state"], "");
  EXPECT_EQ(save["tutorialProgress"], 1);
  EXPECT_EQ(save["invenItems"][FirstDiorama + "/Desk"], 1);

  player.Wait(13);
  player.Tap("cameraShotButton");
  player.Tap("instagramButton");
  player.ExpectReadable();
  player.Tap("closeButton");
  player.Tap("otherShareButton");
  const std::string opened = player.Do("device")["openedUrls"].back();
  const std::string photo = opened.substr(opened.find("/tmp"));
  EXPECT_THAT(photo, testing::EndsWith("/Kestrapine.png"));
  EXPECT_EQ(Picture::FromFileBytes(Files::Read(photo)).Size(), IVec2(540, 960));

  CloseShow(player);
  player.WaitFor("backButtonHighlighter");
  LeavePuzzle(player);
}

class EveryDiorama : public testing::TestWithParam<std::string> {};

TEST_P(EveryDiorama, CanBeFinishedByTouch) {
  Player player = PlayerInPuzzle(GetParam());
  FinishPuzzle(player);
  CloseShow(player);
  LeavePuzzle(player);
  EXPECT_EQ(StoredProgress(player, GetParam()), 100);
}

TEST_P(EveryDiorama, StandsWholeBetweenTheTopBarAndTheTrayFromAllSides) {
  for (const char* size : {"540x960", "540x1200", "768x1024"}) {
    Player player = PlayerInPuzzle(GetParam(), {.arguments = {"--size", size}});
    const Ui ui = player.Look();
    const float floor = ui["itemPanel"].rect.Max().y;
    const float ceiling = ui["progressGroup"].rect.y;
    for (int side = 0; side < 4; ++side) {
      for (const Target& target : Targets(player)) {
        const Vec2 center = target.rect.Center();
        EXPECT_TRUE(Rect::Between({0, floor}, {ui["Canvas"].rect.width, ceiling}).Contains(center))
            << target.name << " at " << size << ", side " << side;
      }
      TurnModel(player);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Puzzle, EveryDiorama, testing::ValuesIn(PlayableDioramas()),
                         [](const auto& info) { return info.param; });

TEST(Puzzle, QuittingOrBeingKilledWhilePausedKeepsPlacedPieces) {
  Player player = PlayerInPuzzle(Harbour);
  PlacePiece(player, TargetNamed(player, "Gull"));
  const std::vector<Target> gulls = Targets(player);
  player.QuitAndStartAgain({"--diorama", Harbour});
  WaitForPuzzle(player);
  ASSERT_EQ(Targets(player).size(), gulls.size());
  for (std::size_t i = 0; i < gulls.size(); ++i) EXPECT_EQ(Targets(player)[i].rect, gulls[i].rect);

  PlacePiece(player, TargetNamed(player, "Pier"));
  player.Do("pause");
  player.KillAndStartAgain({"--diorama", Harbour});
  WaitForPuzzle(player);
  EXPECT_EQ(PlacedCount(player), 2);
  EXPECT_THAT(NamesLeft(player), testing::Not(Contains("Pier")));
}

TEST(Puzzle, APieceLandsOnlyNearItsPlaceAndOnlyOnce) {
  Player player = PlayerInPuzzle(Harbour);
  Target pier = TargetNamed(player, "Pier");
  pier.rect.x += 30;
  EXPECT_THROW(PlacePiece(player, pier), std::runtime_error);

  // While it flies in, neither another drag nor a tab is taken.
  pier = TargetNamed(player, "Pier");
  const Vec2 cell = player.WaitFor(pier.cell).Center();
  const Vec2 tab = player.WaitFor("tab(B)").Center();
  Carry(player, pier);
  player.Release();
  player.TapAt(tab);
  player.Press(cell);
  player.MoveTo(cell + Vec2(0, 80));
  player.Wait(0.5);
  player.Release();
  player.Wait(0.5);
  EXPECT_EQ(PlacedCount(player), 1);
  EXPECT_EQ(player.Do("pieces")["tab"], "All");
  const Rect before = TargetNamed(player, "Crab").rect;
  TurnModel(player);
  EXPECT_NE(TargetNamed(player, "Crab").rect, before);
}

TEST(Puzzle, TheModelSettlesOnQuarterTurnsAndZoomsByPinchOrWheel) {
  Player player = PlayerInPuzzle(Harbour);
  const auto crab = [&] { return TargetNamed(player, "Crab").rect; };
  const Rect start = crab();
  TurnModel(player, 0.4f);
  EXPECT_EQ(crab(), start);
  // Also when the finger lifts over the tray.
  player.Drag({300, 500}, {220, 100});
  player.Wait(1);
  EXPECT_EQ(crab(), start);

  player.Press({250, 500}, 0);
  player.Press({290, 500}, 1);
  for (int step = 1; step <= 10; ++step) {
    player.Do(fmt::format("move 0 {} 500", 250 - 10 * step));
    player.MoveTo({290 + 10 * step, 500}, 1);
  }
  player.Release(0);
  player.Release(1);
  const float pinched = crab().width;
  EXPECT_NEAR(pinched / start.width, 1.35, 0.03);

  player.Do("mouse 270 500");
  player.Do("wheel -2");
  player.Step(2);
  EXPECT_LT(crab().width, pinched);
}

TEST(Puzzle, ASetIsAssembledInItsOwnTabOnceForAllItsCopies) {
  Player player = PlayerInPuzzle(Harbour);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(player.Sees("subsetGuide"));
    EXPECT_THROW(PlacePiece(player, TargetNamed(player, "Sailboat")), std::runtime_error);
  }
  EXPECT_LT(glm::distance(player.WaitFor("subsetGuide").Center(), player.WaitFor("tab(C)").Center()), 1);
  OpenTab(player, "C");
  EXPECT_FALSE(player.Sees("subsetGuide"));
  player.PressBack();
  EXPECT_EQ(player.Do("pieces")["tab"], "All");

  TurnModel(player);
  OpenTab(player, "C");
  while (!Targets(player).empty()) {
    PlacePiece(player, Targets(player).front());
    player.Wait(0.6);
  }
  EXPECT_EQ(PlacedCount(player), 0);
  player.Wait(1);
  PlacePiece(player, TargetNamed(player, "Sailboat"));
  PlacePiece(player, TargetNamed(player, "Sailboat"));
  EXPECT_EQ(PlacedCount(player), 2);
}

TEST(Puzzle, AHintIsPaidForOnceAndThenByAnAdvert) {
  Player player = PlayerInPuzzle(Harbour);
  player.Tap("hintButton");
  player.Tap("hintButton");
  EXPECT_EQ(player.Save()["hints"], 0);
  EXPECT_FALSE(player.Sees("confirmButton"));
  PlacePiece(player, Targets(player).front());

  player.Tap("hintButton");
  player.WaitFor("confirmButton");
  player.ExpectReadable();
  WatchAdvert(player, "confirmButton");
  // A hint is showing, so the button offers no other.
  player.Tap("hintButton");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("confirmButton"));
  EXPECT_EQ(player.Save()["hints"], 0);
}

TEST(Puzzle, AdvertsEarnASpecialPieceForThePuzzleAndTheEditor) {
  Player player = PlayerInPuzzle(Harbour);
  const int total = player.Do("pieces")["total"];
  FinishPuzzle(player);
  CloseShow(player);
  player.Tap("item(Whale)");
  player.ExpectReadable();
  for (int needed = std::stoi(player.Text("item(Whale)/countText")); needed > 0; --needed) {
    EXPECT_EQ(player.Text("item(Whale)/countText"), std::to_string(needed));
    WatchAdvert(player, "buyButton");
  }
  EXPECT_FALSE(player.Sees("item(Whale)"));

  player.QuitAndStartAgain({"--diorama", Harbour});
  WaitForPuzzle(player);
  EXPECT_EQ(player.Save()["items"], Json({{Harbour + "/Whale", 1}}));
  EXPECT_EQ(player.Save()["invenItems"][Harbour + "/Whale"], 1);
  EXPECT_EQ(PlacedCount(player), total + 1);
}

TEST(Puzzle, AMissingModelIsReportedAndLeadsBackToTheCatalogue) {
  const TempFolder folder;
  std::filesystem::copy(BakedAssetsFolder(), folder.Path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(folder / ("Prefabs/" + Harbour + ".glb"));
  Player player({.arguments = {"--assets", folder.Path(), "--diorama", Harbour}});
  player.WaitFor("closeButton");
  player.ExpectReadable();
  EXPECT_THAT(player.TakeErrors(), testing::ElementsAre(HasSubstr(Harbour + ".glb is missing")));
  player.Tap("closeButton");
  player.WaitForScene("Main");
}

}  // namespace
}  // namespace kestrapine
