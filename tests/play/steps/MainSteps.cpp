/*
 * Prepares players who stand at the catalogue and moves them about in it. A Standing becomes a
 * save, with earlier levels completed by the rows of the baked catalogue, and goes into the
 * options before the Player is made from them. The catalogue steps then find groups and cells by
 * the node paths that GroupOf and CellOf spell.
 */
#include "tests/play/steps/MainSteps.h"

#include "engine/core/Files.h"
#include "tests/play/steps/PuzzleSteps.h"
#include "tests/support/BakedAssets.h"

namespace kestrapine {
namespace {

const Json& CatalogueRows() {
  // Parsed on the first call and kept for the rest of the process.
  static const Json rows = Json::parse(Files::Read(BakedAssetsFolder() / "GameData.json"))["dioramaInfoList"];
  return rows;
}

int LevelOf(const std::string& dioramaID) {
  for (const Json& row : CatalogueRows()) {
    if (row["ID"] == dioramaID) return row["requiredLevel"];
  }
  throw std::invalid_argument(dioramaID + " is not in the catalogue");
}

Json SaveOf(const Standing& standing) {
  const Json complete = {{"progress", 100}, {"state", ""}};
  Json save = {{"version", 1},
               {"level", standing.level},
               {"gems", standing.gems},
               {"tutorialProgress", standing.tutorial}};
  save["puzzleState"][FirstDiorama] = complete;
  // Stops short of the player's own level: at level 3, the free dioramas of levels 1 and 2 are
  // complete.
  for (int level = 1; level < standing.level; ++level) {
    for (const std::string& id : FreeDioramasOf(level)) save["puzzleState"][id] = complete;
  }
  // Merged last, so the test's members win. Objects merge member by member, and a null removes a
  // member.
  save.merge_patch(standing.save);
  return save;
}

}  // namespace

Player PlayerInMain(const Standing& standing, PlayerOptions options) {
  options.prefs["savedata"] = SaveOf(standing).dump();
  Player player(std::move(options));
  WaitForMain(player);
  return player;
}

void WaitForMain(Player& player) {
  player.WaitForScene("Main");
  player.Wait(0.6);
}

std::vector<std::string> FreeDioramasOf(int level) {
  std::vector<std::string> ids;
  for (const Json& row : CatalogueRows()) {
    if (row["requiredLevel"] == level && row["isOpen"] == true && row["unlockPrice"] == 0)
      ids.push_back(row["ID"]);
  }
  return ids;
}

std::string CellOf(const std::string& dioramaID) {
  return "item(" + dioramaID + ")";
}

std::string GroupOf(int level) {
  return "DioramaGroupItem (lv." + std::to_string(level) + ")";
}

void FindInCatalogue(Player& player, const std::string& dioramaID) {
  // A cell that is not in the tree is taken for a closed group, whose title comes from the
  // diorama's level.
  if (player.Look().All(CellOf(dioramaID)).empty()) {
    const std::string title = GroupOf(LevelOf(dioramaID)) + "/titleButton";
    player.ScrollTo("homeListUI", title);
    player.Tap(title);
    player.Wait(0.6);
  }
  player.ScrollTo("homeListUI", CellOf(dioramaID));
}

void TapInCatalogue(Player& player, const std::string& dioramaID) {
  FindInCatalogue(player, dioramaID);
  player.Tap(CellOf(dioramaID));
}

void FinishAndLeave(Player& player) {
  WaitForPuzzle(player);
  FinishPuzzle(player);
  CloseShow(player);
  LeavePuzzle(player);
  WaitForMain(player);
}

int CollectReward(Player& player) {
  const std::string next = "RewardPopup/card/nextButton";
  player.WaitFor(next);
  // A reward in a box takes two presses, and one without takes a single press. The amount is read
  // before the last press, which closes the popup.
  if (player.Sees("boxGroup")) player.Tap(next);
  const int amount = std::stoi(player.Text("resourceGroup"));
  player.Tap(next);
  player.WaitUntilGone("RewardPopup");
  return amount;
}

int ShownGems(Player& player) {
  return std::stoi(player.Text("top/gemCounter"));
}

}  // namespace kestrapine
