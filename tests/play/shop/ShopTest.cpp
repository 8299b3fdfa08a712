/*
 * Buys from the shop until a row or the whole shop runs out, and checks when the rows disappear. A
 * row that reaches its limit stays listed and refuses until the shop is opened after a restart,
 * whereas the last package leaves as soon as its reward is collected.
 */
#include <gmock/gmock.h>

#include "tests/play/steps/MainSteps.h"

namespace kestrapine {
namespace {

TEST(Shop, ARowAtItsLimitRefusesUntilTheNextVisitNoLongerListsIt) {
  Player player = PlayerInMain({.gems = 5});
  const std::string vault = "ShopItem(gemVault)";
  player.Tap("shopButton");
  player.ScrollTo("shelves", vault);
  EXPECT_EQ(player.Text(vault + "/amount"), "x 200");
  player.Tap(vault);
  EXPECT_EQ(CollectReward(player), 200);

  player.Tap(vault);
  player.WaitFor("AlertPopup");
  EXPECT_FALSE(player.Sees("RewardPopup"));

  player.KillAndStartAgain();
  WaitForMain(player);
  // The 5 gems at the start and the 200 bought make 205, so the refused second tap added nothing.
  EXPECT_EQ(ShownGems(player), 205);
  player.Tap("shopButton");
  // Another row is still there, so the missing vault is not just a list that has yet to fill.
  EXPECT_EQ(player.Look().All("ShopItem(gemChest)").size(), 1u);
  EXPECT_TRUE(player.Look().All(vault).empty());
}

TEST(Shop, TheLastPackageLeavesAfterItsRevealWhichTheBackKeyCannotCutShort) {
  // These counts use up the other packages, which leaves the welcome gift as the only one.
  const Json taken = {
      {"builderPack", 1}, {"luckyBox_common", 3}, {"gemPouch", 3}, {"gemChest", 2}, {"gemVault", 1}};
  Player player = PlayerInMain({.save = {{"shopItems", taken}}});
  player.Tap("shopButton");
  EXPECT_FALSE(player.Sees("soldOutLabel"));
  player.Tap("ShopItem(welcomeGift)");
  player.WaitFor("descriptionGroup");
  // The key is pressed during the reveal. Half a second later the box must still be up and the row
  // still listed.
  player.PressBack();
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("boxGroup"));
  EXPECT_TRUE(player.Sees("ShopItem(welcomeGift)"));

  EXPECT_EQ(CollectReward(player), 100);
  EXPECT_FALSE(player.Sees("ShopItem(welcomeGift)"));
  EXPECT_TRUE(player.Sees("soldOutLabel"));
  player.ExpectReadable();
}

}  // namespace

}  // namespace kestrapine
