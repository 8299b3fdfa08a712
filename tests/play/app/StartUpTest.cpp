#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "tests/play/harness/Player.h"
#include "tests/support/ServerProcess.h"

namespace kestrapine {
namespace {

using testing::HasSubstr;

TEST(StartUp, ANewPlayerGoesThroughTheLoadingScreenIntoThePuzzle) {
  Player player;
  player.WaitUntil("the load's end",
                   [&] { return std::ranges::count(player.Look().Texts(), "LOAD COMPLETE!") > 0; });
  EXPECT_NE(player.Look().Texts("iconText").at(0), "");
  player.ExpectReadable();
  player.WaitForScene("Puzzle");
  EXPECT_THAT(player.Log(), HasSubstr("LOADING... 97%"));
  EXPECT_THAT(Files::Read(player.DataFolder() / "events.jsonl"), HasSubstr("first_open"));
}

TEST(StartUp, AfterTheFirstPuzzleItLeadsToTheMainSceneWithoutWaitingWhenOffline) {
  Player player({.prefs = {{"savedata", R"({"version": 1, "tutorialProgress": 1})"}}});
  player.Do("network off");
  player.Wait(2);
  EXPECT_EQ(player.Look().scene, "Main");
  EXPECT_THAT(player.TakeErrors(), testing::Contains(HasSubstr("remote configuration")));
}

TEST(StartUp, TheServersConfigurationArrivesOnceTheNetworkLetsItThrough) {
  const TestStore store;
  const ServerProcess server(store);
  ServerProcess::Operate(store, {"set", "config/show_ad_per_count", "7"});
  Player player({.arguments = {"--debug", "--server", server.Url()}});
  player.Do("network hold");
  player.Wait(3);
  EXPECT_EQ(player.Look().scene, "Loading");
  player.Do("network on");
  player.Step(3);
  EXPECT_THAT(player.Log(), HasSubstr("[Config] show_ad_per_count: 7"));
  EXPECT_FALSE(exists(player.DataFolder() / "backend.db"));
}

TEST(StartUp, ABackEndThatNeverAnswersHoldsItForFiveSeconds) {
  Player player;
  player.Do("network hold");
  player.Wait(4.5);
  EXPECT_EQ(player.Look().scene, "Loading");
  player.Wait(2);
  EXPECT_EQ(player.Look().scene, "Puzzle");
}

TEST(StartUp, AnUnreadableSaveIsReportedOnceWhereItCanBeRead) {
  Player player({.prefs = {{"savedata", R"({"version": 1, "gem)"}}});
  player.WaitFor("AlertPopup");
  EXPECT_EQ(player.Look().scene, "Puzzle");
  player.ExpectReadable();
  player.Tap("AlertPopup/card/buttons/closeButton");
  player.WaitUntilGone("AlertPopup");
  player.TakeErrors();

  player.QuitAndStartAgain();
  player.WaitForScene("Puzzle");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("AlertPopup"));
}

}  // namespace
}  // namespace kestrapine
