/*
 * Plays by pushing finger events into the input queue and running a frame after each move, with
 * the deed passed on so that the caller can sort its frames. Pieces are taken from the front of
 * the tray, and an empty tray leads to the next tab. The pauses matter: positions on the screen
 * are read after things have come to rest.
 */
#include "bench/PuzzleBot.h"

#include <stdexcept>

#include "engine/core/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/puzzle/PuzzleItemList.h"
#include "game/puzzle/PuzzleItemSnapHandler.h"
#include "game/puzzle/PuzzleManager.h"
#include "game/puzzle/PuzzleUI.h"
#include "game/puzzle/SetItemTabButtonList.h"

namespace kestrapine {
namespace {

constexpr int Finger = 0;
constexpr int FramesPerSecond = 60;
constexpr int SwipeFrames = 20;
constexpr int DragFrames = 15;
constexpr int HoverFrames = 5;
/// Long enough for a used cell to leave the tray, and for a turn or a tab to come to rest.
constexpr int PauseFrames = 40;
constexpr int PiecesBetweenTurns = 3;

}  // namespace

// The manager is looked up once, so the puzzle has to be open before the bot is made.
PuzzleBot::PuzzleBot(std::function<void(Deed)> runFrame)
    : runFrame(std::move(runFrame)), manager(*PuzzleManager::Instance()) {}

void PuzzleBot::Turn() {
  const Vec2 start = Vec2(Screen::Size()) * Vec2(0.75f, 0.55f);
  InputQueue::Push(FingerDown{Finger, start});
  Run(Deed::Settling, 1);
  // Half a screen's width to the left: on a width of 1000, from 750 to 250.
  Slide(Deed::Turning, start, start - Vec2(Screen::Width() / 2, 0), SwipeFrames);
  InputQueue::Push(FingerUp{Finger});
  Run(Deed::Settling, PauseFrames);
}

void PuzzleBot::PlayToTheEnd() {
  VisitTabs();
  for (int move = 0; !manager.GetPuzzle().IsAllCompleted(); ++move) {
    // Fetched anew for each move, as placing a piece or changing the tab alters the tray.
    const std::vector<PuzzleItemListItem*> cells = manager.ui->itemList->GetList();
    if (cells.empty()) {
      manager.SelectNextTab();
      Run(Deed::ChangingTab, PauseFrames);
      // A change of tab counts as a move too. If it falls on move 3, the next turn waits until
      // move 6 at the earliest.
      continue;
    }
    if (move % PiecesBetweenTurns == 0) Turn();
    WorkOn(*cells.front());
  }
  Run(Deed::WatchingShow, (manager.BackgroundFadeDuration + 1) * FramesPerSecond);
}

void PuzzleBot::Run(Deed deed, int frames) {
  for (int frame = 0; frame < frames; ++frame) runFrame(deed);
}

void PuzzleBot::Slide(Deed deed, Vec2 from, Vec2 to, int frames) {
  // Starts at 1 because the finger is already at `from`, and ends exactly at `to`. Four frames
  // give 1/4, 1/2, 3/4 and 1.
  for (int frame = 1; frame <= frames; ++frame) {
    InputQueue::Push(FingerMove{Finger, glm::mix(from, to, static_cast<float>(frame) / frames)});
    runFrame(deed);
  }
}

/// Ends on the last, which is that of the whole model.
void PuzzleBot::VisitTabs() {
  for (std::size_t tab = 0; tab < manager.GetPuzzle().itemGroups.size(); ++tab) {
    manager.ui->setItemTabButtonList->SelectTab(tab);
    Run(Deed::ChangingTab, PauseFrames);
  }
}

/// A tap on the cell of an unfinished set leads to its tab.
void PuzzleBot::WorkOn(const PuzzleItemListItem& cell) {
  // A scrolled tray is first brought to the cell and left to rest, because the cell's place on the
  // screen is read next.
  if (manager.ui->itemList->scrollRect->Offset() > 0) {
    manager.ui->itemList->SnapTo(cell);
    Run(Deed::Settling, PauseFrames);
  }
  if (cell.Data->Item().IsPlacable()) return Place(cell);
  InputQueue::Push(FingerDown{Finger, UiRect::Of(cell).ScreenRect().Center()});
  // A frame between down and up, so that the game sees the finger resting on the cell.
  Run(Deed::ChangingTab, 1);
  InputQueue::Push(FingerUp{Finger});
  Run(Deed::ChangingTab, PauseFrames);
}

void PuzzleBot::Place(const PuzzleItemListItem& cell) {
  // The first unfinished piece of the shown group that matches the cell. There has to be one, as
  // the result is used at once.
  const std::vector<PuzzleItem*>& shown = manager.CurrentItemGroup()->items;
  const PuzzleItem& piece = **std::ranges::find_if(
      shown, [&](const PuzzleItem* item) { return !item->isCompleted && cell.Data->Is(*item); });
  // A copy, so the path stays the same even if the cell moves during the drag.
  const Rect card = UiRect::Of(cell).ScreenRect();
  const Vec2 lifted = card.Center() + Vec2(0, card.height / 2);

  InputQueue::Push(FingerDown{Finger, card.Center()});
  Run(Deed::Dragging, 1);
  // Leaves the card along y first, and only then heads for the model.
  Slide(Deed::Dragging, card.Center(), lifted, 2);
  Slide(Deed::Dragging, lifted, piece.rect.Center() - manager.snapHandler->LiftFor(piece), DragFrames);
  Run(Deed::Dragging, HoverFrames);
  InputQueue::Push(FingerUp{Finger});
  Run(Deed::Landing, PauseFrames);
  // Stops the play here, since an unplaced piece would keep the loop in `PlayToTheEnd` from
  // finishing.
  if (!piece.isCompleted) throw std::logic_error(piece.GetNode().name + " missed its place");
}

}  // namespace kestrapine
