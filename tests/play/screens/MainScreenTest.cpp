#include <gmock/gmock.h>

#include "tests/play/steps/MainSteps.h"
#include "tests/play/steps/PuzzleSteps.h"

namespace kestrapine {
namespace {

using testing::Contains;

TEST(MainScreen, PanelsThatAreNotEarnedYetShowALockAndSayWhatTheyNeed) {
  Player player = PlayerInMain({.level = 1, .tutorial = 1});
  const std::map<std::string, std::string> toasts{{"shopButton", "Complete 2 dioramas to unlock this."},
                                                  {"contestButton", "Reach level 2 to unlock this."},
                                                  {"myDioramasButton", "Reach level 2 to unlock this."}};
  for (const auto& [button, toast] : toasts) {
    SCOPED_TRACE(button);
    EXPECT_TRUE(player.Sees(button + "/lockIcon"));
    player.Tap(button);
    player.Wait(0.5);
    EXPECT_THAT(player.Look().Texts(), Contains(toast));
    EXPECT_TRUE(player.Sees("DioramaListUIPanel"));
    EXPECT_TRUE(player.Sees("catalogueButton/selectOn"));
    player.Wait(4);
  }
}

TEST(MainScreen, TheBackKeyLeadsFromTheShopToTheCatalogueAndOnlyThenAsksToQuit) {
  Player player = PlayerInMain();
  EXPECT_TRUE(player.Look().Visible("contestButton/lockIcon").empty());
  player.Tap("shopButton");
  EXPECT_TRUE(player.Sees("shopButton/selectOn"));
  EXPECT_FALSE(player.Sees("DioramaListUIPanel"));

  player.PressBack();
  EXPECT_TRUE(player.Sees("DioramaListUIPanel"));
  EXPECT_TRUE(player.Sees("catalogueButton/selectOn"));
  EXPECT_FALSE(player.Sees("ConfirmPopup"));

  player.PressBack();
  player.WaitFor("ConfirmPopup");
  player.PressBack();
  player.WaitUntilGone("ConfirmPopup");
  EXPECT_TRUE(player.Sees("DioramaListUIPanel"));
}

struct Showing {
  std::string language;
  std::string size;
};

class MainScreenTexts : public testing::TestWithParam<Showing> {};

TEST_P(MainScreenTexts, FitOnEveryScreenAndPopup) {
  // Only the shortest puzzle stands between this player and level 2, which brings the review prompt.
  Player player =
      PlayerInMain({.level = 2, .save = {{"level", 1}, {"puzzleState", {{FirstDiorama, nullptr}}}}},
                   {.arguments = {"--language", GetParam().language, "--size", GetParam().size}});
  const auto expectReadable = [&player](const std::string& path) {
    SCOPED_TRACE(path);
    player.WaitFor(path);
    player.ExpectReadable();
  };
  expectReadable("DioramaListUIPanel");
  TapInCatalogue(player, FirstDiorama);
  FinishAndLeave(player);
  expectReadable("ConfirmPopup/card");
  player.Tap("ConfirmPopup/card/buttons/closeButton");
  player.WaitUntilGone("ConfirmPopup");
  EXPECT_EQ(player.Save()["reviewed"], false);

  TapInCatalogue(player, "0058_NightNoodles");
  expectReadable("UnlockDioramaPopup/card");
  player.PressBack();
  player.WaitUntilGone("UnlockDioramaPopup");
  player.PressBack();
  expectReadable("ConfirmPopup/card");
  player.PressBack();

  player.Tap("shopButton");
  expectReadable("ShopUIPanel");
  player.Tap("ShopItem(builderPack)");
  expectReadable("descriptionGroup");
  player.Tap("nextButton");
  expectReadable("resourceGroup");
  CollectReward(player);
  player.ScrollTo("shelves", "ShopItem(gemVault)");
  expectReadable("ShopItem(gemVault)");
}

INSTANTIATE_TEST_SUITE_P(, MainScreenTexts,
                         testing::Values(Showing{"English", "540x960"}, Showing{"Korean", "1080x2400"},
                                         Showing{"Japanese", "1536x2048"},
                                         Showing{"ChineseSimplified", "540x960"},
                                         Showing{"ChineseTraditional", "540x960"},
                                         Showing{"Russian", "540x960"}, Showing{"French", "1080x2400"},
                                         Showing{"German", "1536x2048"}, Showing{"Spanish", "540x960"},
                                         Showing{"Vietnamese", "540x960"}),
                         [](const auto& test) { return test.param.language; });

}  // namespace

}  // namespace kestrapine
