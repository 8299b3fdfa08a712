/*
 * Exercises the developer tools of the main screen, the diorama editor and the puzzle, and the
 * sign-in of the editor host. Tests start the game with debug arguments, except for the first,
 * which checks that the tools are absent without them. They press a tool and compare its toast,
 * the save or the game's state with what the tool claims to have done. The sign-in test also
 * searches the log and the data folder for the password.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "tests/play/steps/PuzzleSteps.h"
#include "tests/play/steps/SettingsSteps.h"

namespace kestrapine {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

const PlayerOptions Debug{.arguments = {"--debug"}};
const std::string DioramaWithSet = "0056_AutumnCamp";
// The sign-in test looks for this text in the log and the files, so it must be one that would not
// turn up there by chance.
const std::string Password = "tangerine-42";

/// Gives the toast that the tool shows.
std::string UseTool(Player& player, const std::string& tool) {
  player.Tap(tool);
  const std::string toast = player.Text("MessagePopup");
  // Waiting for the toast to go keeps the next call from reading this one as its own.
  player.WaitUntilGone("MessagePopup");
  return toast;
}

// Expects a sign-in button whose tap opens the login popup. It returns once the waiting popup is
// gone, when the button already shows the result, good or bad.
void SignInAs(Player& player, const std::string& password) {
  player.Tap("signInButton");
  Fill(player, "adminEmail", "dev@kestrapine.example");
  Fill(player, "adminPassword", password);
  Confirm(player, "AdminLoginPopup");
  player.WaitUntilGone("WaitingPopup");
}

TEST(DevTools, AReleaseBuildHasNone) {
  Player player = PlayerInMain({.level = 1});
  EXPECT_TRUE(player.Look().All("adminButton").empty());
  TapInCatalogue(player, DioramaWithSet);
  WaitForPuzzle(player);
  // Looks through hidden nodes too, so tools that are merely switched off would fail the test.
  for (const UiNode& node : player.Look().nodes) EXPECT_THAT(node.path, Not(HasSubstr("AdminPuzzleUI/")));
}

TEST(DevTools, LosingALevelInTheEditorStillLeavesAWayOut) {
  Player player = PlayerInMain({}, Debug);
  player.Tap("myDioramasButton");
  player.Tap("editButton");
  player.Tap("adminButton");
  UseTool(player, "downLevelButton");
  player.Tap("AdminMainPopup/card/closeButton");
  // The level was lowered while the editor was open, and the back button still has to lead to the
  // list.
  player.Tap("topBar/backButton");
  player.WaitFor("DioramaListUIPanel");
}

TEST(DevTools, ChangeLevelAndHintsAndShowAnAdvert) {
  Player player = PlayerInMain({.level = 1, .save = {{"hints", 1}}}, Debug);
  player.Tap("adminButton");
  // Level 1 is the lowest, so the tool does nothing there and shows no toast. That is why UseTool,
  // which waits for one, is not used.
  player.Tap("downLevelButton");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("MessagePopup"));
  EXPECT_EQ(UseTool(player, "upLevelButton"), "level up: 2");
  EXPECT_EQ(player.Save()["level"], 2);
  // The contest opens at level 2, so its lock goes with the step up and returns with the step
  // down.
  EXPECT_FALSE(player.Sees("contestButton/lockIcon"));
  EXPECT_EQ(UseTool(player, "downLevelButton"), "level down: 1");
  EXPECT_TRUE(player.Sees("contestButton/lockIcon"));
  EXPECT_EQ(UseTool(player, "addHintsButton"), "hint added: 10");
  EXPECT_EQ(UseTool(player, "removeHintsButton"), "hint removed: 0");
  EXPECT_EQ(player.Save()["hints"], 0);

  player.Tap("showRewardedAdsButton");
  player.Wait(4);
  // The alert says that the rewarded advert has been watched to the end.
  EXPECT_EQ(DismissAlert(player), "보상 광고 시청 완료!");
}

TEST(DevTools, BothResetsLeadBackToTheFirstPuzzle) {
  // The tutorial reset keeps the 50 gems, while the reset of the save file clears them too. Each
  // tool gets a new player, because it ends in the puzzle and not on the main screen.
  for (const auto& [tool, gems] : {std::pair{"resetTutorialButton", 50}, {"resetSaveFileButton", 0}}) {
    Player player = PlayerInMain({.gems = 50}, Debug);
    player.Tap("adminButton");
    player.Tap(tool);
    WaitForPuzzle(player);
    EXPECT_EQ(PlacedCount(player), 0) << tool;
    EXPECT_EQ(player.Save()["tutorialProgress"], 0) << tool;
    EXPECT_EQ(player.Save()["gems"], gems) << tool;
  }
}

TEST(DevTools, FinishASetOrThePuzzleAndStartItAgain) {
  Player player = PlayerInPuzzle(DioramaWithSet, Debug);
  // The tab is named by the game itself, so the test does not depend on which set comes first.
  OpenTab(player, player.Do("pieces")["tabs"][0]["name"]);
  player.Tap("completeSubsetButton");
  player.Wait(2);
  EXPECT_EQ(player.Do("pieces")["tabs"][0]["complete"], true);

  player.Tap("completePuzzleButton");
  CloseShow(player);
  EXPECT_EQ(StoredProgress(player, DioramaWithSet), 100);

  player.Tap("resetPuzzleButton");
  player.Wait(1);
  WaitForPuzzle(player);
  EXPECT_EQ(PlacedCount(player), 0);
  // A negative value passes as well as zero: what matters is that nothing of the finished puzzle
  // is left.
  EXPECT_LE(StoredProgress(player, DioramaWithSet), 0);
}

TEST(DevTools, TheEditorSignsInOnceAndLaterSilentlyWithoutKeepingThePassword) {
  Player player = PlayerInMain({}, {.arguments = {"--debug", "--host", "editor"}});
  player.Tap("profileButton");
  player.Tap("signInButton");
  player.WaitFor("AdminLoginPopup/card");
  // Leaving the login popup by the back key counts as cancelling, and must take the waiting popup
  // away as well.
  player.PressBack();
  player.WaitUntilGone("WaitingPopup");
  EXPECT_THAT(player.Log(), HasSubstr("Authenticate result: False, error: cancelled"));

  SignInAs(player, Password);
  EXPECT_EQ(player.Text("nickNameInputField"), "[DEV] tarvo");
  // Signing in to an account that does not exist yet fails first and logs this error, before the
  // account is made and the button connects.
  EXPECT_THAT(player.TakeErrors(), Contains(HasSubstr("SignInWithCredentialAsync"))) << "the account was new";

  player.QuitAndStartAgain();
  WaitForMain(player);
  player.Tap("profileButton");
  // After the restart one tap is enough: no login popup is filled in, so the session must have
  // been kept without the password.
  player.Tap("signInButton");
  EXPECT_EQ(player.Text("signInButton"), "Connected");

  // This tap ends the session. SignInAs then taps the button again to get the login popup.
  player.Tap("signInButton");
  SignInAs(player, "a wrong guess");
  EXPECT_EQ(player.Text("signInButton"), "Connect");
  EXPECT_THAT(player.Log(), HasSubstr("Authenticate result: False, error: wrong_password"))
      << "not the taken address, nor a session that has expired";
  player.TakeErrors();
  SignInAs(player, Password);
  EXPECT_EQ(player.Text("signInButton"), "Connected");

  EXPECT_THAT(player.Log(), Not(HasSubstr(Password)));
  // Each regular file is read whole, after a good sign-in, a restart and a wrong guess, so a
  // password written at any of these points and left there would be found.
  for (const auto& file : std::filesystem::recursive_directory_iterator(player.DataFolder())) {
    if (!file.is_regular_file()) continue;
    EXPECT_EQ(Files::Read(file).find(Password), std::string::npos) << file;
  }
}

}  // namespace

}  // namespace kestrapine
