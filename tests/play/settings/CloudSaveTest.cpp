/*
 * Presses the save and load buttons of the settings popup in running players and checks the
 * alerts, the comparison popup and the save itself. Players started with the options of one
 * SharedBackEnd meet in the same cloud, while those started with InEditor keep their cloud copy in
 * savefile.json in their own data folder, where a test can read or replace it. Loading passes from
 * the slot chooser, or directly in the editor, to CloudPopup, and the local save changes only once
 * that popup is confirmed.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "tests/play/steps/SettingsSteps.h"

namespace kestrapine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const PlayerOptions InEditor{.arguments = {"--debug", "--host", "editor"}};
const std::string Saved = "Your game has been saved to the cloud.";

/// Its completed dioramas and its gems.
std::vector<std::string> Summary(Player& player, const std::string& copy) {
  // The copy is "cloud" or "local" and completes a node's name: "cloud" reads the figures under
  // cloudSaveInfoUI.
  player.WaitFor("CloudPopup/card");
  return player.Look().Texts(copy + "SaveInfoUI/texts/dataObject/figures");
}

TEST(CloudSaveJourney, ASaveReachesAnotherMachineWithTheSameAccountOnly) {
  const SharedBackEnd backEnd;
  Standing standing{.level = 1, .gems = 77};
  // This diorama is stored at progress 99, yet the cloud summary below expects 1 completed
  // diorama, so it must not be counted.
  standing.save["puzzleState"]["0056_AutumnCamp"] = {{"progress", 99}};
  Player first = PlayerInMain(standing, backEnd.Options());
  TapInSettings(first, "saveButton");
  EXPECT_EQ(DismissAlert(first), Saved);

  Player stranger = PlayerInMain({}, backEnd.Options());
  TapInSettings(stranger, "loadButton");
  stranger.WaitFor("slotList/emptyText");
  Dismiss(stranger, "SavedGameChooser");
  EXPECT_FALSE(stranger.Sees("AlertPopup"));

  Player second = PlayerInMain({.gems = 5}, backEnd.Options());
  // The key file carries the account to the second machine. It has to be copied before the second
  // player signs in: a plain copy throws if the target already exists.
  std::filesystem::copy(first.DataFolder() / "device-account.key", second.DataFolder());
  TapInSettings(second, "loadButton");
  second.Tap("Autosaved");
  EXPECT_THAT(Summary(second, "cloud"), ElementsAre("1", "77"));
  EXPECT_THAT(Summary(second, "local"), ElementsAre("2", "5"));
  EXPECT_TRUE(second.Sees("arrowDown"));
  Dismiss(second, "CloudPopup");
  // Looking at the comparison and closing it must leave the 5 local gems alone, even though the
  // cloud copy had been picked.
  EXPECT_EQ(second.Save()["gems"], 5);

  TapInSettings(second, "loadButton");
  second.Tap("Autosaved");
  Confirm(second, "CloudPopup");
  // Confirming replaces the stored save at once. The main screen's figure is checked only after
  // the loaded save has been accepted.
  EXPECT_EQ(second.Save()["gems"], 77);
  AcceptLoadedSave(second);
  EXPECT_EQ(ShownGems(second), 77);
}

TEST(CloudSaveJourney, OnAndroidEveryFailureEndsInAnAlert) {
  Player player = PlayerInMain();
  // A held request is neither answered nor refused, so the waiting popup stays until the time
  // limit ends it. With the network off, further down, the alert carries ConnectionError instead.
  player.Do("network hold");
  TapInSettings(player, "saveButton");
  player.WaitFor("WaitingPopup");
  EXPECT_EQ(DismissAlert(player), ServerTimedOut);

  player.Do("network on");
  TapInSettings(player, "loadButton");
  Dismiss(player, "SavedGameChooser");
  // The sign-in gets through, and the slot does not.
  TapInSettings(player, "saveButton");
  player.Do("network off");
  EXPECT_EQ(DismissAlert(player), "Your game couldn't be saved to the cloud.\n" + ConnectionError);
  Dismiss(player, "SettingsPopup");
}

TEST(CloudSaveJourney, ASignInDuringAnotherIsAnsweredToo) {
  Player player = PlayerInMain();
  // Holding the network keeps the sign-in begun by the icon pending while the save button asks for
  // another. Once released, the save must still complete rather than wait for an answer that went
  // to the first request alone.
  player.Do("network hold");
  player.Tap("profileButton");
  player.Tap("list/item#2");
  Dismiss(player, "ProfilePopup");
  TapInSettings(player, "saveButton");
  player.Do("network on");
  EXPECT_EQ(DismissAlert(player), Saved);
  EXPECT_THAT(player.Log(), HasSubstr("User signed in successfully"));
}

TEST(CloudSaveJourney, OnIosTheButtonsOnlySignIn) {
  Player player = PlayerInMain({}, {.arguments = {"--host", "ios"}});
  TapInSettings(player, "saveButton");
  TapInSettings(player, "loadButton");
  player.Wait(1);
  Dismiss(player, "SettingsPopup");
  player.Tap("profileButton");
  // The account text and a name other than the placeholder show that the two taps did sign the
  // player in.
  EXPECT_EQ(player.Text("signInText"), "Player account");
  EXPECT_NE(player.Text("nickNameInputField"), "Nickname");
}

TEST(CloudSaveJourney, InTheEditorACopyOfAHigherLevelIsOverwrittenOnlyOnPurpose) {
  Player player = PlayerInMain({.level = 1}, InEditor);
  const std::filesystem::path cloud = player.DataFolder() / "savefile.json";
  // Reads the file again at each call, so it gives the level as it stands after the latest save.
  const auto cloudLevel = [&cloud] { return Json::parse(Files::Read(cloud))["level"]; };
  TapInSettings(player, "loadButton");
  EXPECT_THAT(DismissAlert(player), HasSubstr("haven't saved"));
  TapInSettings(player, "saveButton");
  EXPECT_EQ(player.Text("cloudSaveInfoUI/texts/noDataText"), "No saved game");
  EXPECT_TRUE(player.Sees("arrowUp"));
  Confirm(player, "CloudPopup");
  EXPECT_EQ(DismissAlert(player), Saved);
  // The copy now has level 1, the same as the player, so a second save needs no more than the
  // CloudPopup.
  TapInSettings(player, "saveButton");
  Confirm(player, "CloudPopup");
  EXPECT_EQ(DismissAlert(player), Saved);

  // Level 2 in the cloud against level 1 here brings up a further ConfirmPopup. Dismissing it
  // leaves 2 in the file, and confirming it writes 1.
  Files::Write(cloud, R"({"version": 1, "level": 2})");
  TapInSettings(player, "saveButton");
  Confirm(player, "CloudPopup");
  Dismiss(player, "ConfirmPopup");
  EXPECT_EQ(cloudLevel(), 2);
  TapInSettings(player, "saveButton");
  Confirm(player, "CloudPopup");
  Confirm(player, "ConfirmPopup");
  EXPECT_EQ(DismissAlert(player), Saved);
  EXPECT_EQ(cloudLevel(), 1);
}

TEST(CloudSaveJourney, AnUnreadableCopyChangesNothing) {
  Player player = PlayerInMain({.gems = 9}, InEditor);
  // Once the day's attendance, counted at the start, has been written.
  player.Wait(2);
  const Json before = player.Save();
  // The closing brace is missing, so this is not valid JSON. Its 5 gems differ from the player's
  // 9, which would reveal a partly applied copy.
  Files::Write(player.DataFolder() / "savefile.json", R"({"version": 1, "gems": 5)");
  TapInSettings(player, "loadButton");
  Confirm(player, "CloudPopup");
  EXPECT_THAT(DismissAlert(player), HasSubstr("couldn't be loaded"));
  EXPECT_EQ(player.Save(), before);
  EXPECT_EQ(ShownGems(player), 9);
}

}  // namespace

}  // namespace kestrapine
