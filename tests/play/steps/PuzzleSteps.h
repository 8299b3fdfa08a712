#pragma once

#include "tests/play/harness/Player.h"

namespace kestrapine {

inline const std::string FirstDiorama = "0055_VacationHomeWork";

/// An unplaced piece of the shown tab.
struct Target {
  std::string name;
  Rect rect;
  bool placeable;
  std::string cell;
};

/// The ids of the catalogue's dioramas that can be played, in its order.
std::vector<std::string> PlayableDioramas();

/// A player who has done the tutorials and stands before that puzzle.
Player PlayerInPuzzle(const std::string& id, PlayerOptions options = {});
void WaitForPuzzle(Player& player);

std::vector<Target> Targets(Player& player);
/// The first of that name; throws when the shown tab has none left.
Target TargetNamed(Player& player, const std::string& name);
int PlacedCount(Player& player);
void OpenTab(Player& player, const std::string& name);

/// Where the finger is when the picture of a piece from that cell is over the target.
Vec2 DropPoint(const Target& target, const Rect& cell);
/// Drags a piece out of the tray and holds its picture over the target.
void Carry(Player& player, const Target& target);
/// The same, and lets go; throws unless the piece lands.
void PlacePiece(Player& player, const Target& target);
/// Swipes across the model, by a share of a quarter turn.
void TurnModel(Player& player, float quarters = 1);

/// Places every piece that is left, sets and tabs included. The completion show then begins.
void FinishPuzzle(Player& player);
/// From the start of the first puzzle until all its pieces can be dragged.
void FollowFirstLesson(Player& player);
/// Closes the completion show's overlay.
void CloseShow(Player& player);
/// By the back button, to the main scene.
void LeavePuzzle(Player& player);

/// The stored percentage; -1 when there is no record.
int StoredProgress(Player& player, const std::string& id);

}  // namespace kestrapine
