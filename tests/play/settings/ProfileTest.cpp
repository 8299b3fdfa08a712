/*
 * Edits the player's name and icon in the profile popup and compares three places: the local save,
 * the preferences and the user record on a shared back end. Signing in comes first in the name
 * test, because the name field is hidden until then. The network is held or cut at chosen moments
 * to show that a local change does not depend on the upload.
 */
#include <gmock/gmock.h>

#include "tests/play/steps/SettingsSteps.h"

namespace kestrapine {
namespace {

using testing::HasSubstr;

TEST(Profile, ANameIsCheckedSavedAndPublished) {
  const SharedBackEnd backEnd;
  Player player = PlayerInMain({}, backEnd.Options());
  player.Tap("profileButton");
  EXPECT_EQ(player.Text("signInButton"), "Connect");
  EXPECT_FALSE(player.Sees("nickNameInputField"));
  player.Tap("signInButton");
  const std::string givenName = player.Text("nickNameInputField");
  EXPECT_EQ(player.Text("signInButton"), "Connected");

  // Entering the name unchanged and entering one that is too short must both leave changedNickname
  // unset. "é" is two bytes in UTF-8 but one UTF-16 unit, so it is refused.
  Fill(player, "nickNameInputField", givenName);
  Fill(player, "nickNameInputField", "é");
  EXPECT_THAT(DismissAlert(player), HasSubstr("at least 2"));
  EXPECT_FALSE(player.Prefs().contains("changedNickname"));

  // One character, but two UTF-16 units. The upload must outlive the popup.
  player.Do("network hold");
  Fill(player, "nickNameInputField", "𠮷");
  EXPECT_EQ(player.Save()["userName"], "𠮷");
  EXPECT_EQ(player.Prefs()["changedNickname"], 1);
  player.Tap("signInButton");
  EXPECT_FALSE(player.Sees("nickNameInputField"));
  Dismiss(player, "ProfilePopup");
  player.Do("network on");
  player.Wait(0.5);
  EXPECT_EQ(backEnd.Get("users").front()["n"], "𠮷");

  player.Tap("profileButton");
  player.Tap("nickNameInputField");
  player.Type("da");
  // The back key, not Enter, ends the typing here, and the text must be saved all the same.
  player.PressBack();
  Dismiss(player, "ProfilePopup");
  EXPECT_THAT(player.Save()["userName"].get<std::string>(), HasSubstr("da"));
}

TEST(Profile, OnlyAnUnlockedIconIsTakenAndItIsKeptOffline) {
  const SharedBackEnd backEnd;
  Player player = PlayerInMain({}, backEnd.Options());
  player.Tap("profileButton");
  player.Tap("list/item#12");
  EXPECT_THAT(player.Text("LockedAchievementPopup"), HasSubstr("5"));
  player.WaitUntilGone("LockedAchievementPopup");
  EXPECT_TRUE(player.Sees("list/item#1/selectedFrame"));

  player.Do("network off");
  player.Tap("list/item#2");
  EXPECT_EQ(DismissAlert(player), ConnectionError);
  // Items count from 1 and icons from 0, so item#2 is icon 1. It is saved although the alert
  // reports the lost connection. In the same way item#3 is published as 2 below.
  EXPECT_EQ(player.Save()["userIcon"], 1);

  player.Do("network on");
  player.Tap("list/item#3");
  player.Wait(0.5);
  EXPECT_THAT(player.Look()["selectedFrame"].path, HasSubstr("item#3"));
  EXPECT_EQ(backEnd.Get("users").front()["ui"], 2);
}

}  // namespace

}  // namespace kestrapine
