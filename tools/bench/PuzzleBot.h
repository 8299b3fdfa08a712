#pragma once

#include <functional>

#include "engine/math/Math.h"

namespace kestrapine {

class PuzzleItemListItem;
class PuzzleManager;

/// Plays the open puzzle with a finger, at a brisk player's pace.
class PuzzleBot {
 public:
  /// What the player is doing in a frame.
  enum class Deed { Turning, Settling, Dragging, Landing, ChangingTab, WatchingShow };

  /// `runFrame` has to run one frame of the game.
  explicit PuzzleBot(std::function<void(Deed)> runFrame);

  /// Swipes the model round by a quarter, and lets it settle.
  void Turn();
  /// Visits every tab, places every piece with turns in between, and watches the completion show.
  void PlayToTheEnd();

 private:
  void Run(Deed deed, int frames);
  void Slide(Deed deed, Vec2 from, Vec2 to, int frames);
  void VisitTabs();
  void WorkOn(const PuzzleItemListItem& cell);
  void Place(const PuzzleItemListItem& cell);

  std::function<void(Deed)> runFrame;
  PuzzleManager& manager;
};

}  // namespace kestrapine
