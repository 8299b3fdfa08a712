/*
 * Carries a picture of the dragged piece over the model and drops it on a matching target.
 * `SetDragItem` starts the drag, `OnDragItem` moves the picture and highlights the target below
 * it, and `EndDragItem` either lets it fly in or cancels. `isBusy` stays set through the flight,
 * until `ClearDragImage` resets the state shared by these steps. The camera's gestures are off
 * from the start of the drag until the drop or cancel.
 */
#include "game/puzzle/PuzzleItemSnapHandler.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shine.h"
#include "engine/ui/UiRect.h"
#include "game/base/Visibility.h"
#include "game/player/PlayData.h"
#include "game/puzzle/PuzzleCameraHandler.h"
#include "game/puzzle/PuzzleManager.h"
#include "game/puzzle/PuzzlePieceData.h"

namespace kestrapine {
namespace {

/// So small a picture is a blur once it is enlarged.
constexpr int ShadowPixels = 24;

float PictureSide(const PuzzleItem& item) {
  return std::max(item.rect.width, item.rect.height);
}

void VibrateIfWanted() {
  if (PlayData::Data().useVibration) Device::Vibrate();
}

}  // namespace

void PuzzleItemSnapHandler::OnCreated() {
  Singleton::OnCreated();
  ClearDragImage();
}

void PuzzleItemSnapHandler::OnFrame() {
  if (ShowDebugRect) DrawDebugRects();
}

void PuzzleItemSnapHandler::Clear() {
  // Comes before the targets are dropped, and also covers a piece that is still flying in, since
  // `isBusy` holds until it lands.
  if (isBusy.Get()) CancelDrag();
  targets.clear();
}

Vec2 PuzzleItemSnapHandler::LiftFor(const PuzzleItem& item) const {
  // Half the picture's side, already in pixels, plus an offset in canvas units that the scale
  // factor turns into pixels.
  return Vec2(0, PictureSide(item) / 2) + DragOffset * Canvas::ScaleFactor();
}

bool PuzzleItemSnapHandler::IsWanted(const PuzzleItem& item) const {
  return dragPuzzleData && !item.isCompleted && dragPuzzleData->Is(item);
}

void PuzzleItemSnapHandler::SetDragItem(const PuzzlePieceData& kind, Vec2 pointer) {
  // Another finger may be turning the model, whose pieces have no places until it has settled.
  cameraHandler->CancelRotate();
  cameraHandler->SetEnabled(false);
  dragPuzzleData = &kind;
  isBusy.Set(true);

  const auto wanted =
      std::find_if(targets.begin(), targets.end(), [this](auto* item) { return IsWanted(*item); });
  // A target that is still wanted gives the size, so the picture matches the place where it will
  // land. Without one, the kind's first piece stands in.
  const PuzzleItem& reference = wanted == targets.end() ? kind.Item() : **wanted;
  lift = LiftFor(reference);
  dragImage->texture = kind.textures[PuzzleManager::Instance()->CurrentDirection()];
  dragShadow->texture = PuzzleManager::Instance()->DrawPicture(kind.Item(), ShadowPixels);
  dragRect->SetSize(Vec2(PictureSide(reference) / Canvas::ScaleFactor()));
  ComponentExtensions::Show(*dragRect);
  // Needs the kind and the lift set above; it puts the picture in place and may highlight a target
  // at once.
  OnDragItem(pointer);

  VibrateIfWanted();
  PuzzleManager::Instance()->StopShinyItem();
}

void PuzzleItemSnapHandler::OnDragItem(Vec2 pointer) {
  if (!dragPuzzleData) return;
  HighlightItem(GetPuzzleItemAtPoint(pointer + lift));
  dragRect->GetNode().SetPosition(Vec3(pointer + lift, 0));
}

void PuzzleItemSnapHandler::EndDragItem() {
  if (!dragPuzzleData) return;
  // Tests the picture's centre, not the finger, just as the highlight did on the last move.
  PuzzleItem* item = GetPuzzleItemAtPoint(dragRect->GetNode().Position());
  item ? PlaceItem(*item) : CancelDrag();
}

void PuzzleItemSnapHandler::CancelDrag() {
  flyIn.Kill();
  cameraHandler->SetEnabled(true);
  ClearDragImage();
}

// Rects can overlap, so the nearest centre wins. It must also lie within the threshold: a point
// inside a long piece but far from its middle finds nothing.
PuzzleItem* PuzzleItemSnapHandler::GetPuzzleItemAtPoint(Vec2 point) const {
  PuzzleItem* nearest = nullptr;
  const auto distanceTo = [point](const PuzzleItem* item) {
    return glm::distance(point, item->rect.Center());
  };
  for (PuzzleItem* item : targets) {
    if (!item->isVisible || !item->IsInRect(point) || !IsWanted(*item)) continue;
    if (!nearest || distanceTo(item) < distanceTo(nearest)) nearest = item;
  }
  return nearest && distanceTo(nearest) <= SnapToThreshold * Canvas::ScaleFactor() ? nearest : nullptr;
}

void PuzzleItemSnapHandler::HighlightItem(PuzzleItem* item) {
  // Follows the item itself, ahead of the early return, because a piece already pulsing for a hint
  // is never stored in `highlightItem`.
  uiShiny->SetEnabled(item != nullptr);
  if (highlightItem == item) return;
  if (highlightItem) highlightItem->StopHighlight();
  // A piece that a hint shows already has its pulse, and keeps it when the picture moves on.
  highlightItem = item && !item->IsOnHighlight() ? item : nullptr;
  if (highlightItem) highlightItem->Highlight(HighlightMaterial, HighlightDuration);
}

void PuzzleItemSnapHandler::PlaceItem(PuzzleItem& item) {
  VibrateIfWanted();
  cameraHandler->SetEnabled(true);
  flyIn = Tween::Move(dragRect->GetNode(), Vec3(item.rect.Center(), 0), SnapDuration)
              .SetEase(Ease::InOutBounce)
              .OnComplete(&item, [this, &item] {
                // The image is cleared first, which ends the highlight and the busy state before
                // the manager hears of the piece. The target goes next, so it can't be found by a
                // new drag.
                ClearDragImage();
                RemoveTarget(item);
                PuzzleManager::Instance()->PlaceItem(item);
              });
}

void PuzzleItemSnapHandler::ClearDragImage() {
  ComponentExtensions::Hide(*dragRect);
  // Without a kind no target is wanted, so a late move or drop does nothing.
  dragPuzzleData = nullptr;
  HighlightItem(nullptr);
  isBusy.Set(false);
}

void PuzzleItemSnapHandler::DrawDebugRects() const {
  std::vector<ScreenLine>& lines = Camera::Main()->lines;
  // The list is filled anew each frame and would otherwise grow without end.
  lines.clear();
  for (const PuzzleItem* item : targets) {
    if (item->isCompleted) continue;
    // Red marks a set that can't be landed on yet, and green a wanted piece whose rect holds the
    // picture's centre. Green ignores the snap threshold, so it doesn't promise a landing.
    Color color = item->isVisible ? LineColor : Color{1, 0, 0};
    if (IsWanted(*item) && item->IsInRect(dragRect->GetNode().Position())) color = {0, 1, 0};
    const Vec2 min = item->rect.Min();
    const Vec2 max = item->rect.Max();
    const Vec2 corners[] = {min, {max.x, min.y}, max, {min.x, max.y}};
    for (int i = 0; i < 4; ++i) lines.push_back({corners[i], corners[(i + 1) % 4], color});
  }
}

}  // namespace kestrapine
