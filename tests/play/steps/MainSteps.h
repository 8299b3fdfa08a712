#pragma once

#include "tests/play/harness/Player.h"

namespace kestrapine {

/// How far a prepared player has come.
struct Standing {
  int level = 2;
  int gems = 0;
  /// 1 after the first puzzle, 2 after the catalogue's lesson, 20 after the editor's.
  int tutorial = 20;
  /// Further members of the save, merged over the rest.
  Json save = Json::object();
};

/// A player at the catalogue, who has completed the first puzzle and the free dioramas of earlier levels.
/// Their items are not granted.
Player PlayerInMain(const Standing& standing = {}, PlayerOptions options = {});
/// Until the catalogue is filled and at rest.
void WaitForMain(Player& player);

/// Those that raise a player from that level.
std::vector<std::string> FreeDioramasOf(int level);

/// The paths of a level's group and of a diorama's cell.
std::string GroupOf(int level);
std::string CellOf(const std::string& dioramaID);
/// Opens its level's group where that is closed, and scrolls to the cell.
void FindInCatalogue(Player& player, const std::string& dioramaID);
void TapInCatalogue(Player& player, const std::string& dioramaID);
/// Assembles the puzzle that is opening, and comes back to the catalogue.
void FinishAndLeave(Player& player);

/// Presses through the reward popup. Gives the amount that it showed.
int CollectReward(Player& player);
int ShownGems(Player& player);

}  // namespace kestrapine
