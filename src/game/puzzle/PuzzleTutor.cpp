/*
 * Runs the lessons as routines that wait on the state of the puzzle, so that the player's own
 * drag, turn or click moves them on. ReadyIf leaves its answer in the node's active flag and
 * StartIf reads it there, so ReadyIf has to come first. The lesson field keeps the tab pointer
 * from starting over a lesson in progress. The guides are children of the node, so deactivating it
 * in Stop takes them out of view together.
 */
#include "game/puzzle/PuzzleTutor.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StateAnimator.h"
#include "engine/ui/UiRect.h"
#include "game/data/GameData.h"
#include "game/models/MeshBoundsHelper.h"
#include "game/player/PlayData.h"
#include "game/puzzle/PuzzleCameraHandler.h"
#include "game/puzzle/PuzzleItemList.h"
#include "game/puzzle/PuzzleItemSnapHandler.h"
#include "game/puzzle/PuzzleManager.h"
#include "game/puzzle/PuzzleUI.h"
#include "game/text/Locale.h"
#include "game/ui/MessagePopup.h"
#include "game/ui/PopupManager.h"

namespace kestrapine {
namespace {

Vec3 CenterOf(const Node& node) {
  return Vec3(node.Get<UiRect>()->ScreenRect().Center(), 0);
}

}  // namespace

void PuzzleTutor::ReadyIf() {
  // The load check comes first, so the saved values after it are read only once there is a save.
  const bool isPending = PlayData::IsLoaded() && !PlayData::SelectedDioramaID.empty() &&
                         !PlayData::IsTutorialComplete(TutorialProgress::CompleteFirstPuzzle);
  if (isPending) PlayData::RemoveState(GameData::Instance().FirstTutorialPuzzle);
  HideGuides();
  GetNode().SetActive(isPending);
}

void PuzzleTutor::StartIf() {
  // An imported save can lead here by way of a finished diorama, which the lesson would never let go.
  if (PuzzleManager::Instance()->GetPuzzle().IsAllCompleted()) Stop();
  // Stop clears the active flag, so a finished diorama gets past this test without a lesson.
  if (GetNode().IsActive()) Start(TeachFirstPuzzle());
}

Routine PuzzleTutor::TeachFirstPuzzle() {
  lesson = Lesson::FirstPuzzle;
  ui->ShowHintButton(false);
  ui->ShowBackButton(false);
  ui->ShowShareButton(false);

  ui->itemList->scrollRect->SetEnabled(false);
  co_await TeachDragging();
  co_await TeachTurning();
  ui->itemList->scrollRect->SetEnabled(true);

  co_await Until([] { return PuzzleManager::Instance()->IsReadyToBackToMain; });
  backButtonHighlighter->SetActive(true);
  // Stop is not called here, because the node must stay active for the highlighter under it to
  // show. From now on StartSubsetTutorial may run, and its HideGuides takes the highlighter away.
  lesson = Lesson::None;
}

Routine PuzzleTutor::TeachDragging() {
  PuzzleManager& manager = *PuzzleManager::Instance();
  manager.FindItemAndHighlight();
  PuzzleItem* target = manager.HighlightItem();
  // With nothing to highlight, the step ends before it has disabled the camera or locked a cell,
  // and the lesson goes on to turning.
  if (!target) co_return;
  PuzzleItemListItem* cell = ui->FindListItem(*target);
  manager.cameraHandler->SetEnabled(false);
  LockCellsExcept(cell);

  // The hand stands aside while the player drags, and shows the way again after a miss.
  const PuzzleItemSnapHandler* snap = manager.snapHandler.Get();
  // Completion counts as well as carrying, so a piece that gets placed without a drag still ends
  // the wait.
  const auto isPlacedOrCarried = [target, snap] { return target->isCompleted || snap->isBusy.Get(); };
  const auto isDropped = [snap] { return !snap->isBusy.Get(); };
  while (!target->isCompleted) {
    const RoutineHandle animation = Start(PlayDragAnimation(target, cell));
    co_await Until(isPlacedOrCarried);
    animation.Stop();
    // The tweens that the animation started run apart from its routine, so they are ended too. A
    // leftover move would otherwise pull the hand along in the next round.
    Tween::KillAll(snapGuide.Get());
    Tween::KillAll(carriedPiece.Get());
    snapGuide->SetActive(false);
    // The loop tests the piece again only after the drop: a miss starts the animation afresh, a
    // hit leaves the loop.
    co_await Until(isDropped);
  }
  LockCellsExcept(nullptr);
}

Routine PuzzleTutor::TeachTurning() {
  PuzzleManager& manager = *PuzzleManager::Instance();
  manager.snapHandler->SetEnabled(false);
  manager.cameraHandler->SetEnabled(true);
  // Cleared before the handler is set. A turn made while the message is still open counts, and
  // then the guide goes as soon as it has come.
  hasTurned = false;
  manager.cameraHandler->onRotate.Set(this, [this] { hasTurned = true; });
  co_await Seconds(1);

  message = PopupManager::Instance()->OpenMessagePopup(Locale::Get("ui.tutorial.rotate"), Align::Center);
  // It asks for a swipe across the model, so it stands in the sky beside it, and clear of the progress and
  // the tray.
  message->KeepClearOf({ui->progressGroup, ui->itemPanel});
  message->KeepClearOfArea([model = manager.GetPuzzle().currentModel] {
    return model ? MeshBoundsHelper::GetRect(*model) : Rect{};
  });
  co_await Seconds(1);
  message->SetInteractable(true);
  co_await Until([this] { return !message; });

  rotateGuide->SetActive(true);
  co_await Until([this] { return hasTurned; });
  rotateGuide->SetActive(false);
  manager.snapHandler->SetEnabled(true);
}

// Loops until TeachDragging stops its handle. One round is three steps of a second each: press on
// the cell, carry to the goal, release and fade.
Routine PuzzleTutor::PlayDragAnimation(Ref<PuzzleItem> targetItem, Ref<PuzzleItemListItem> targetListItem) {
  co_await NextFrame();
  const PuzzleManager& manager = *PuzzleManager::Instance();
  StateAnimator& hand = *snapGuide->GetInSubtree<StateAnimator>(Node::Search::InactiveToo);
  while (true) {
    carriedPiece->SetAlpha(0);
    snapGuide->SetPosition(CenterOf(targetListItem->GetNode()));
    snapGuide->SetActive(true);
    hand.Play("down");
    co_await Seconds(1);

    // The hand shows where the finger goes, which is below where the piece does.
    const Rect& goal = targetItem->rect;
    const Vec2 lift = manager.snapHandler->LiftFor(*targetItem);
    carriedPiece->texture = targetListItem->thumnail->texture;
    // The goal is in screen units, and dividing by the scale factor gives canvas units: a goal of
    // 200 by 120 at a factor of 2 makes a square of 100.
    carriedPiece->GetRect().SetSize(Vec2(std::max(goal.width, goal.height) / Canvas::ScaleFactor()));
    carriedPiece->GetRect().SetAnchoredPosition(lift / Canvas::ScaleFactor());
    carriedPiece->FadeTo(0.7f, 0.2f);
    // The piece hangs off the hand by the lift, so the hand stops short by as much. With the
    // goal's centre at y 900 and a lift of 150, the hand ends at 750 and the piece at 900.
    Tween::Move(*snapGuide, Vec3(goal.Center() - lift, 0), 1).SetEase(Ease::InOutSine);
    co_await Seconds(1);

    hand.Play("up");
    carriedPiece->FadeTo(0, 0.8f).SetEase(Ease::InQuad);
    co_await Seconds(1);
  }
}

void PuzzleTutor::StartSubsetTutorial(Node& tab) {
  if (lesson != Lesson::None) return;
  lesson = Lesson::Subset;
  HideGuides();
  GetNode().SetActive(true);
  subsetGuide->SetActive(true);
  Start(PointAt(tab));
  PuzzleManager::Instance()->onClickSubsetTabButton = {this, &PuzzleTutor::StopSubsetTutorial};
}

/// Keeps to the tab while the strip scrolls or the window changes.
Routine PuzzleTutor::PointAt(Ref<Node> tab) {
  while (true) {
    subsetGuide->SetPosition(CenterOf(*tab));
    co_await NextFrame();
  }
}

void PuzzleTutor::StopSubsetTutorial() {
  if (lesson == Lesson::Subset) Stop();
}

void PuzzleTutor::Stop() {
  PuzzleManager& manager = *PuzzleManager::Instance();
  manager.onClickSubsetTabButton = nullptr;
  if (message) message->Hide();
  // TeachTurning may be cut short while it has snapping disabled.
  manager.snapHandler->SetEnabled(true);
  lesson = Lesson::None;
  GetNode().SetActive(false);
}

void PuzzleTutor::HideGuides() {
  for (const Ref<Node>& guide : {snapGuide, rotateGuide, subsetGuide, backButtonHighlighter})
    guide->SetActive(false);
}

// Null unlocks all the cells, since the condition is then false for each of them.
void PuzzleTutor::LockCellsExcept(const PuzzleItemListItem* free) {
  for (PuzzleItemListItem* cell : ui->itemList->GetList()) cell->isDragLocked = free && cell != free;
}

}  // namespace kestrapine
