/*
 * Plays puzzles by touch, guided by what the driver's `pieces` command reports. FinishPuzzle reads
 * the targets anew in each round, places the first one if it can be placed, and otherwise has
 * GoWhereWorkIs move to where a piece can be. PlacePiece carries a piece from its tray cell to the
 * target, lets go, and checks that one target fewer is left.
 */
#include "tests/play/steps/PuzzleSteps.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "tests/support/BakedAssets.h"

namespace kestrapine {
namespace {

// Frames that pass between letting go and counting the targets again.
constexpr int LandingFrames = 8;
/// In canvas units, as are the tray's cells, by which the bot measures the canvas.
constexpr float DragOffset = 100;
constexpr float CellSize = 224;

bool IsComplete(const Json& pieces) {
  return pieces["placed"] == pieces["total"];
}

/// A set is assembled before the tab in which it is placed is worked through.
void GoWhereWorkIs(Player& player, const std::vector<Target>& targets) {
  // A target that can't be placed yet leads to its own cell in the tray. With no targets left, the
  // button leads on, and where there is no button the tab has to change by itself.
  if (!targets.empty()) {
    player.TapAt(player.ScrollTo("itemPanel/tray", targets.front().cell).Center());
  } else if (player.Sees("nextTabButton")) {
    player.ExpectReadable();
    player.Tap("nextTabButton");
  } else {
    const Json tab = player.Do("pieces")["tab"];
    player.WaitUntil("the finished set's tab to close", [&] { return player.Do("pieces")["tab"] != tab; });
  }
  player.Wait(0.2);
}

}  // namespace

std::vector<std::string> PlayableDioramas() {
  const Json tables = Json::parse(Files::Read(BakedAssetsFolder() / "GameData.json"));
  std::vector<std::string> ids;
  for (const Json& row : tables["dioramaInfoList"]) {
    // A missing flag counts as false, so a row without `isOpen` is left out.
    if (row.value("isOpen", false) && !row.value("isBasic", false) && !row.value("isComingSoon", false)) {
      ids.push_back(row["ID"]);
    }
  }
  return ids;
}

Player PlayerInPuzzle(const std::string& id, PlayerOptions options) {
  options.firstArguments.insert(options.firstArguments.end(), {"--diorama", id});
  Player player(std::move(options));
  WaitForPuzzle(player);
  return player;
}

void WaitForPuzzle(Player& player) {
  player.WaitUntil("a puzzle", [&] { return player.Try("pieces")["ok"] == true; });
  player.Step(2);
}

std::vector<Target> Targets(Player& player) {
  std::vector<Target> targets;
  // The answer is held in the loop's initialiser because the range refers into it; a temporary
  // there could be gone before the first round.
  for (const Json pieces = player.Do("pieces"); const Json& target : pieces["targets"]) {
    const std::string cell = target["cell"].is_null() ? "" : target["cell"];
    targets.push_back({target["name"], ToRect(target["rect"]), target["placeable"], cell});
  }
  return targets;
}

Target TargetNamed(Player& player, const std::string& name) {
  for (const Target& target : Targets(player)) {
    if (target.name == name) return target;
  }
  throw std::runtime_error("No " + name + " is left to place");
}

int PlacedCount(Player& player) {
  return player.Do("pieces")["placed"];
}

void OpenTab(Player& player, const std::string& name) {
  const std::string tab = "tab(" + name + ")";
  player.ScrollTo("itemPanel/tabs", tab);
  player.Tap(tab);
}

Vec2 DropPoint(const Target& target, const Rect& cell) {
  // The cell's height on screen gives the scale of the canvas. With a cell 112 high the scale is
  // 0.5 and the offset 50; a target of 60 by 40 adds half its longer side, 30, so the finger's y
  // is 80 less than that of the target's centre.
  const float pictureSide = std::max(target.rect.width, target.rect.height);
  return target.rect.Center() - Vec2(0, pictureSide / 2 + DragOffset * cell.height / CellSize);
}

void Carry(Player& player, const Target& target) {
  const UiNode cell = player.ScrollTo("itemPanel/tray", target.cell);
  player.Press(cell.Center());
  player.MoveTo(cell.Center() + Vec2(0, cell.rect.height / 2));
  player.MoveTo(DropPoint(target, cell.rect));
}

void PlacePiece(Player& player, const Target& target) {
  // Counted before the drag, for comparison afterwards. Names would not do, as several targets may
  // share one.
  const std::size_t left = Targets(player).size();
  Carry(player, target);
  player.Release();
  player.Step(LandingFrames);
  if (Targets(player).size() != left - 1) throw std::runtime_error(target.name + " did not land");
}

void TurnModel(Player& player, float quarters) {
  const Rect screen = player.Look()["Canvas"].rect;
  // One quarter turn is a swipe over half the screen's width: on 1080, from 270 right of the
  // centre to 270 left of it. Two quarters reach from edge to edge, and a negative share swipes
  // the other way.
  const Vec2 half(screen.width / 4 * quarters, 0);
  player.Drag(screen.Center() + half, screen.Center() - half);
  player.Wait(0.6);
}

void FinishPuzzle(Player& player) {
  while (!IsComplete(player.Do("pieces"))) {
    const std::vector<Target> targets = Targets(player);
    if (targets.empty() || !targets.front().placeable) {
      GoWhereWorkIs(player, targets);
      continue;
    }
    PlacePiece(player, targets.front());
    // A cell that is used up fades away, and those after it move up and may be numbered anew.
    const auto sharesCell = [&](const Target& other) { return other.cell == targets.front().cell; };
    // Counted in the list from before the placement, so 1 means that this piece was the cell's
    // last. Of three pieces that share a cell, only the third is followed by the wait.
    if (std::count_if(targets.begin(), targets.end(), sharesCell) == 1) player.Wait(0.6);
  }
}

void FollowFirstLesson(Player& player) {
  WaitForPuzzle(player);
  PlacePiece(player, Targets(player).front());
  player.Wait(2.5);
  player.ExpectReadable();
  player.TapAt(player.WaitFor("messageText").Center());
  player.WaitFor("rotateGuide");
  TurnModel(player);
  player.WaitUntilGone("rotateGuide");
}

void CloseShow(Player& player) {
  player.Tap("screenshotUI/controls/backButton");
  player.WaitUntilGone("screenshotUI");
}

void LeavePuzzle(Player& player) {
  player.Tap("PuzzleUI/backButton");
  player.WaitForScene("Main");
}

int StoredProgress(Player& player, const std::string& id) {
  // The id becomes part of a JSON pointer unescaped, so it must hold neither `/` nor `~`.
  return player.Save().value(Json::json_pointer("/puzzleState/" + id + "/progress"), -1);
}

}  // namespace kestrapine
