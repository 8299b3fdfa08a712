/*
 * Leads two players past seldom-met texts, once in each language, and checks at every stop that
 * what is on screen can be read. One is a beginner who runs into locks and empty lists, the other
 * a veteran whose shop and catalogue are nearly used up. Both go through the two helpers below
 * where a popup or label has to appear first.
 */
#include "engine/core/Files.h"
#include "tests/play/steps/ContestSteps.h"
#include "tests/play/steps/EditorSteps.h"
#include "tests/play/steps/Languages.h"
#include "tests/play/steps/SettingsSteps.h"

namespace kestrapine {
namespace {

/// The toasts, empty states and questions that each feature's own journey in ten languages passes by.
using ByRoads = LanguageJourney;

// The readability check takes no path, so the trace is what tells a failure at one stop from a
// failure at the next.
void Read(Player& player, const std::string& path) {
  SCOPED_TRACE(path);
  player.WaitFor(path);
  player.ExpectReadable();
}

// Waiting for the toast to go keeps the next call from finding this one under the same name.
void ReadToast(Player& player, const std::string& toast = "MessagePopup") {
  Read(player, toast);
  player.WaitUntilGone(toast);
}

TEST_P(ByRoads, ABeginnersLocksAndEmptyListsAreReadable) {
  Player player = PlayerInMain({.level = 1, .tutorial = 1}, {.arguments = {"--language", GetParam()}});
  for (const char* locked : {"shopButton", "contestButton"}) {
    player.Tap(locked);
    ReadToast(player);
  }
  player.Tap("profileButton");
  player.Tap("list/item#12");
  ReadToast(player, "LockedAchievementPopup");
  Dismiss(player, "ProfilePopup");
  OpenGiftBox(player);
  Read(player, "noListLabel");
  CloseGiftBox(player);
  TapInSettings(player, "loadButton");
  player.WaitFor("slotList/emptyText");
  Dismiss(player, "SavedGameChooser");
}

TEST_P(ByRoads, AVeteransLastRowsAndWarningsAreReadable) {
  const Json taken = {{"welcomeGift", 1}, {"builderPack", 1}, {"luckyBox_common", 3},
                      {"gemPouch", 3},    {"gemChest", 2},    {"gemVault", 1}};
  Player player = PlayerInMain({.level = 5, .save = {{"shopItems", taken}}},
                               {.arguments = {"--language", GetParam(), "--debug", "--host", "editor"}});
  // The last row of each level stands for the rest; back() needs every level to have at least one
  // free diorama.
  for (int level = 1; level <= 4; ++level) {
    FindInCatalogue(player, FreeDioramasOf(level).back());
    player.ExpectReadable();
  }
  for (const char* id : {"0067_WinterVillage", "0068_MountainRailway"}) {
    FindInCatalogue(player, id);
    player.ExpectReadable();
  }
  player.Tap("shopButton");
  Read(player, "soldOutLabel");

  TapInSettings(player, "saveButton");
  Dismiss(player, "CloudPopup");
  // Must come between the two saves: the second then meets a file at level 6 while the player is
  // at 5.
  Files::Write(player.DataFolder() / "savefile.json", R"({"version": 1, "level": 6})");
  TapInSettings(player, "saveButton");
  Confirm(player, "CloudPopup");
  Dismiss(player, "ConfirmPopup");
  Dismiss(player, "SettingsPopup");

  OpenEditor(player);
  for (int level = 1; level <= 4; ++level) {
    for (const std::string& id : FreeDioramasOf(level)) {
      player.ScrollTo("dioramaCategoryTabList", id);
      player.ExpectReadable();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(In, ByRoads, EveryLanguage(), LanguageName);

}  // namespace
}  // namespace kestrapine
