#pragma once

#include "engine/core/Node.h"

namespace kestrapine {

class Image;
class MessagePopup;
class PuzzleItem;
class PuzzleItemListItem;
class PuzzleUI;

/// Teaches the first puzzle, and in any puzzle points at the tab of a set that the player keeps trying
/// to drag. Its node holds the guides, and is active only while it teaches.
class PuzzleTutor : public Component {
 public:
  Ref<PuzzleUI> ui;
  /// A hand with an animator that has the states "down" and "up", and the piece that it carries.
  Ref<Node> snapGuide;
  Ref<Image> carriedPiece;
  Ref<Node> rotateGuide;
  Ref<Node> subsetGuide;
  Ref<Node> backButtonHighlighter;

  /// Before the puzzle is built: the first puzzle always starts afresh.
  void ReadyIf();
  void StartIf();

  void StartSubsetTutorial(Node& tab);
  /// Leaves the first tutorial running.
  void StopSubsetTutorial();
  /// Ends either tutorial and lifts its restrictions.
  void Stop();

 private:
  enum class Lesson { None, FirstPuzzle, Subset };

  Routine TeachFirstPuzzle();
  Routine TeachDragging();
  Routine TeachTurning();
  Routine PlayDragAnimation(Ref<PuzzleItem> targetItem, Ref<PuzzleItemListItem> targetListItem);
  Routine PointAt(Ref<Node> tab);
  void HideGuides();
  void LockCellsExcept(const PuzzleItemListItem* free);

  Lesson lesson = Lesson::None;
  bool hasTurned = false;
  Ref<MessagePopup> message;
};

}  // namespace kestrapine
