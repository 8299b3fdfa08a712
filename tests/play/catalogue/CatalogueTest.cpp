/*
 * Taps cells of the catalogue at chosen levels, lesson stages and gem counts, and checks which of
 * them open, which wear a lock and where the pointer goes. PlayerInMain sets up the saved state,
 * and the steps find cells and groups by their node paths. A refused tap shows a toast first and
 * moves the pointer only after it, so the waits between tap and check matter.
 */
#include <gmock/gmock.h>

#include "tests/play/steps/MainSteps.h"
#include "tests/play/steps/PuzzleSteps.h"

namespace kestrapine {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

const std::string Camp = "0056_AutumnCamp";
const std::string Harbour = "0057_HarbourLight";
const std::string Noodles = "0058_NightNoodles";

bool IsPointedAt(Player& player, const std::string& id) {
  return player.Sees(CellOf(id) + "/spot/pointer");
}

TEST(Catalogue, TheLessonOpensOnlyTheBlinkingCellWhichBlinksOnAfterItsGroupWasClosed) {
  Player player = PlayerInMain({.level = 1, .tutorial = 1});
  TapInCatalogue(player, FirstDiorama);
  // During the lesson a tap on another cell does nothing, even on the puzzle already played.
  player.Wait(1);
  EXPECT_EQ(player.Look().scene, "Main");

  player.Tap(GroupOf(1) + "/titleButton");
  EXPECT_FALSE(player.Sees(CellOf(Camp)));
  // Closing the group hides its cells; the pointer must be back within two frames of opening it
  // again.
  player.Tap(GroupOf(1) + "/titleButton");
  player.Step(2);
  EXPECT_TRUE(IsPointedAt(player, Camp));

  TapInCatalogue(player, Camp);
  WaitForPuzzle(player);
  LeavePuzzle(player);
  WaitForMain(player);
  // Entering the puzzle and leaving it at once is enough to end the lesson: progress rises from 1
  // to 2, the pointer goes and the shop loses its lock.
  EXPECT_EQ(player.Save()["tutorialProgress"], 2);
  EXPECT_FALSE(IsPointedAt(player, Camp));
  EXPECT_FALSE(player.Sees("shopButton/lockIcon"));
  EXPECT_EQ(player.Text(CellOf(Camp) + "/progressText"), "0%");
}

TEST(Catalogue, TheLessonsHandLeavesTheNameOfItsCardInViewOnPhonesAndTablets) {
  for (const char* size : {"540x960", "1080x2400", "1536x2048"}) {
    SCOPED_TRACE(size);
    Player player = PlayerInMain({.level = 1, .tutorial = 1}, {.arguments = {"--size", size}});
    player.WaitUntil("the hand", [&] { return IsPointedAt(player, Camp); });
    // Both rectangles come from one look, so the moving hand is compared with the name as they
    // stood at the same moment.
    const Ui ui = player.Look();
    const Rect hand = ui[CellOf(Camp) + "/spot/pointer/hand"].rect;
    EXPECT_TRUE(hand.Intersection(ui[CellOf(Camp) + "/nameText"].rect).IsEmpty());
  }
}

TEST(Catalogue, ADioramaAboveThePlayersLevelPointsAtTheUnfinishedOneEvenInAClosedGroup) {
  Player player = PlayerInMain({.level = 1});
  player.Tap(GroupOf(1) + "/titleButton");
  FindInCatalogue(player, Harbour);
  EXPECT_TRUE(player.Sees(CellOf(Harbour) + "/picture/lockIcon"));

  player.Tap(CellOf(Harbour));
  player.Wait(1);
  EXPECT_THAT(player.Look().Texts(), Contains("Reach level 2 to unlock this."));
  // The list stays still under the toast, and a second tap meanwhile changes nothing.
  EXPECT_FALSE(IsPointedAt(player, Camp));
  player.Tap(CellOf(Harbour));
  player.Wait(2);
  EXPECT_THAT(player.Look().Texts(), Not(Contains("Reach level 2 to unlock this.")));
  // The pointer's cell lies in the group closed at the start, so the list has to open that group
  // by itself.
  EXPECT_TRUE(IsPointedAt(player, Camp));
  EXPECT_FALSE(IsPointedAt(player, FirstDiorama));
  EXPECT_EQ(StoredProgress(player, Harbour), -1);
}

TEST(Catalogue, OnlyWhatATapCannotOpenWearsALock) {
  Player player = PlayerInMain({.level = 2});
  // At level 2 this cell can be opened and shows the ready icon; the two icons exclude each other.
  EXPECT_TRUE(player.Sees(CellOf(Harbour) + "/picture/readyIcon"));
  EXPECT_FALSE(player.Sees(CellOf(Harbour) + "/picture/lockIcon"));
  FindInCatalogue(player, "0058_NightNoodles");
  EXPECT_TRUE(player.Sees(CellOf("0058_NightNoodles") + "/picture/lockIcon"));
}

TEST(Catalogue, APaidDioramaOpensForItsExactPriceAboveThePlayersLevelButOnlyThatOnce) {
  Player player = PlayerInMain({.level = 1, .gems = 150});
  TapInCatalogue(player, Noodles);
  player.WaitFor("UnlockDioramaPopup/card");
  EXPECT_EQ(player.Look().Visible("difficulty/star").size(), 2u);
  player.Tap("UnlockDioramaPopup/card/buttons/confirmButton");
  WaitForPuzzle(player);
  LeavePuzzle(player);
  WaitForMain(player);
  // Starting from 150, a balance of 0 proves that exactly 150 was charged.
  EXPECT_EQ(ShownGems(player), 0);

  TapInCatalogue(player, Noodles);
  player.Wait(1);
  // The purchase covered one visit: with the gems spent, the cell asks for the level again.
  EXPECT_THAT(player.Look().Texts(), Contains("Reach level 2 to unlock this."));
}

}  // namespace

}  // namespace kestrapine
