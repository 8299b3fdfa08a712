/*
 * Plays long stretches of the game from start to finish and checks what is stored and shown along
 * the way. One player goes from the first lesson through a purchase and a restart, another
 * completes everything playable, and a third goes in and out of one puzzle to compare resource
 * counts. The steps within a test build on each other: levels, gems and progress earned early are
 * what the later taps and expectations rely on.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "tests/play/steps/MainSteps.h"
#include "tests/play/steps/PuzzleSteps.h"

namespace kestrapine {
namespace {

using testing::HasSubstr;

const std::string SecondDiorama = "0056_AutumnCamp";
const std::string PaidDiorama = "0058_NightNoodles";
const std::string Confirm = "ConfirmPopup/card/buttons/confirmButton";
const std::string Cancel = "ConfirmPopup/card/buttons/closeButton";
const std::string Pay = "UnlockDioramaPopup/card/buttons/confirmButton";

TEST(GameLoop, ANewPlayerReachesLevelTwoUnlocksAPaidDioramaAndFindsItAllAgain) {
  Player player;
  FollowFirstLesson(player);
  FinishAndLeave(player);
  EXPECT_EQ(player.Text("userLevelText"), "Lv. 1");
  EXPECT_TRUE(player.Sees(CellOf(SecondDiorama) + "/spot/pointer"));

  TapInCatalogue(player, SecondDiorama);
  FinishAndLeave(player);
  // Whatever else level 1 gives away is needed for the next level too.
  for (const std::string& id : FreeDioramasOf(1)) {
    // Skips what is already complete, such as the two dioramas finished above.
    if (StoredProgress(player, id) == 100) continue;
    TapInCatalogue(player, id);
    FinishAndLeave(player);
  }
  EXPECT_EQ(player.Text("userLevelText"), "Lv. 2");
  EXPECT_EQ(player.Text(Confirm), "Review");
  player.Tap(Confirm);
  EXPECT_THAT(player.Do("device").dump(), HasSubstr("store.kestrapine.example"));
  player.WaitUntilGone("ConfirmPopup");

  TapInCatalogue(player, PaidDiorama);
  EXPECT_EQ(player.Text(Pay), "150");
  player.Tap(Pay);
  player.Tap("AlertPopup/card/buttons/closeButton");
  player.Tap("UnlockDioramaPopup/card/buttons/closeButton");
  // The tap on Pay bought nothing: the price is 150, and the gems come only with the two shop
  // items below. Progress of -1 marks a diorama that is still locked.
  EXPECT_EQ(StoredProgress(player, PaidDiorama), -1);

  player.Tap("shopButton");
  player.Tap("ShopItem(welcomeGift)");
  EXPECT_EQ(CollectReward(player), 100);
  player.Tap("ShopItem(builderPack)");
  EXPECT_EQ(CollectReward(player), 150);
  EXPECT_EQ(ShownGems(player), 250);

  player.PressBack();
  TapInCatalogue(player, PaidDiorama);
  player.Tap(Pay);
  WaitForPuzzle(player);
  // A single piece leaves the diorama begun but unfinished, so that after the restart its cell
  // must show one digit from 1 to 9 and a percent sign.
  PlacePiece(player, Targets(player).front());
  LeavePuzzle(player);
  // Gives a second review prompt time to appear; checked at once, its absence would prove little.
  player.Wait(1.5);
  EXPECT_FALSE(player.Sees("ConfirmPopup"));

  player.PressBack();
  EXPECT_EQ(player.Text("ConfirmPopup/card/titleText"), "Leaving already?");
  player.Tap(Cancel);
  player.WaitUntilGone("ConfirmPopup");
  player.PressBack();
  player.TapToQuitAndStartAgain(Confirm);

  WaitForMain(player);
  EXPECT_EQ(player.Text("userLevelText"), "Lv. 2");
  // 100 from the gift and 150 from the pack make 250, less the 150 paid for the diorama.
  EXPECT_EQ(ShownGems(player), 100);
  EXPECT_EQ(player.Save()["reviewed"], true);
  FindInCatalogue(player, PaidDiorama);
  EXPECT_THAT(player.Look().Texts(CellOf(PaidDiorama)), testing::Contains(testing::MatchesRegex("[1-9]%")));
  EXPECT_FALSE(player.Sees(CellOf(PaidDiorama) + "/unlockPriceText"));
  FindInCatalogue(player, SecondDiorama);
  EXPECT_TRUE(player.Sees(CellOf(SecondDiorama) + "/picture/completeIcon"));
  player.Tap("shopButton");
  player.WaitFor("ShopItem(luckyBox_common)");
  EXPECT_FALSE(player.Sees("packages"));

  const std::string events = Files::Read(player.DataFolder() / "events.jsonl");
  for (const char* event : {"diorama_unlock", "diorama_enter", "review_request", "review_open", "shop_buy"})
    EXPECT_THAT(events, HasSubstr(event));
}

/// Each rise in level is followed by the request for a review, until that is granted.
void FinishLevel(Player& player, int level) {
  for (const std::string& id : FreeDioramasOf(level)) {
    if (StoredProgress(player, id) == 100) continue;
    TapInCatalogue(player, id);
    FinishAndLeave(player);
  }
  // A fatal failure here returns from this helper only, which is why the caller wraps it in
  // ASSERT_NO_FATAL_FAILURE. After level 1 the text must read Lv. 2.
  ASSERT_EQ(player.Text("userLevelText"), "Lv. " + std::to_string(level + 1));
  // Closing the prompt instead of confirming it keeps the request coming, so the next level can
  // wait for it again.
  player.Tap("ConfirmPopup/card/buttons/closeButton");
  player.WaitUntilGone("ConfirmPopup");
}

TEST(GameLoop, ANewPlayerFinishesAllTwelveDioramasAndReachesWhatIsComingSoon) {
  Player player;
  FollowFirstLesson(player);
  FinishAndLeave(player);
  for (int level = 1; level <= 4; ++level) ASSERT_NO_FATAL_FAILURE(FinishLevel(player, level));

  player.Tap("shopButton");
  for (const char* row : {"ShopItem(builderPack)", "ShopItem(gemVault)"}) {
    player.ScrollTo("shelves", row);
    player.Tap(row);
    CollectReward(player);
  }
  player.Tap("catalogueButton");
  WaitForMain(player);
  // The free dioramas of levels 1 to 4 are at 100 by now, so the ones left are those that must be
  // unlocked with the gems just collected.
  for (const std::string& id : PlayableDioramas()) {
    if (StoredProgress(player, id) == 100) continue;
    TapInCatalogue(player, id);
    player.Tap("UnlockDioramaPopup/card/buttons/confirmButton");
    FinishAndLeave(player);
  }

  EXPECT_EQ(PlayableDioramas().size(), 12u);
  for (const std::string& id : PlayableDioramas()) EXPECT_EQ(StoredProgress(player, id), 100) << id;
  EXPECT_EQ(player.Save()["level"], 5);
  const std::string comingSoon = "0068_MountainRailway";
  FindInCatalogue(player, comingSoon);
  EXPECT_TRUE(player.Sees(CellOf(comingSoon) + "/picture/comingSoon"));
}

TEST(GameLoop, TwentyTripsToAPuzzleLeaveNoNodeOrTextureBehind) {
  Player player = PlayerInMain({.level = 1});
  // Counts are taken only once the main screen is back, so that nodes of the puzzle being left are
  // not among them.
  const auto makeTrip = [&player] {
    TapInCatalogue(player, SecondDiorama);
    WaitForPuzzle(player);
    LeavePuzzle(player);
    WaitForMain(player);
    const Json stats = player.Do("stats");
    return std::vector<int>{stats["nodes"], stats["textures"]};
  };

  // The first trip loads what the game then keeps, such as the model's template.
  const std::vector<int> counts = makeTrip();
  // Equality is exact, so a single node or texture left over by a trip fails that very trip.
  for (int trip = 1; trip <= 20; ++trip) ASSERT_EQ(makeTrip(), counts) << "trip " << trip;
}

}  // namespace

}  // namespace kestrapine
