/*
 * Shows one kind of piece with its picture, count and set letter, and decides whether a drag takes
 * a piece or goes on to the parents. Pictures are kept on the kind, one for each direction, so a
 * cell only borrows them. `UpdateUI` queues a missing picture and hides the image; `InitTextures`
 * draws it and fades it in. After a piece is taken, `draggingPointer` ties the following drag
 * events to the snap handler until the drag ends or the cell is disabled.
 */
#include "game/puzzle/PuzzleItemListItem.h"

#include <bit>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Shine.h"
#include "game/audio/SoundManager.h"
#include "game/puzzle/AsyncThumbnailManager.h"
#include "game/puzzle/Bounce.h"
#include "game/puzzle/PuzzleItemSnapHandler.h"
#include "game/puzzle/PuzzleManager.h"
#include "game/ui/HighlightImage.h"

namespace kestrapine {
namespace {

constexpr float PictureFadeDuration = 0.5f;
constexpr int MissesBeforeHelp = 2;
/// Charcoal on the white cell.
constexpr Color Silhouette = Color::Black().WithAlpha(0.8f);

/// Small pieces look smaller in the tray too.
float ShownScale(int pictureSize) {
  // Pictures of 128 are shown at 0.7, of 256 at 0.85 and of 512 at full size.
  if (pictureSize <= 128) return 0.7f;
  return pictureSize <= 256 ? 0.85f : 1;
}

}  // namespace

// The longer side is held between 128 and 512 and raised to a power of two: 200 by 90 gives 256,
// 60 by 40 gives 128, and 900 by 300 gives 512.
int PuzzleItemListItem::GetThumbnailSize(Vec2 size) {
  return std::bit_ceil(static_cast<unsigned>(std::clamp(std::max(size.x, size.y), 128.0f, 512.0f)));
}

void PuzzleItemListItem::Init(PuzzlePieceData* kind) {
  ListItemRenderer::Init(kind);
  // Tweens of the kind shown before would go on changing the picture of the new one.
  StopPictureTweens();
  GetNode().name = "item(" + kind->name + ")";
  isDragLocked = false;
  missDragCount = 0;
  DoShiny(false);
}

void PuzzleItemListItem::UpdateUI() {
  const bool isReady = Data->Item().IsCompleteSetItem();
  setNameText->SetText(Data->Item().groupName);
  setNameText->GetNode().Parent()->SetActive(!isReady);

  const int count = Data->Count();
  countText->SetText(std::to_string(count));
  countText->GetNode().Parent()->SetActive(count > 1);

  // A cell that is used up fades away as it is, even when the model turns meanwhile.
  if (count == 0) return;

  if (!TextureSlot()) {
    fadeTweener.Kill();
    // Only the alpha is zero; the tint is already right, so the fade has nothing else to change.
    thumnail->color = Tint().WithAlpha(0);
    AsyncThumbnailManager::Instance()->Enqueue(*this);
    return;
  }
  // A running fade owns the colour, and setting it here would make the picture flash.
  if (!fadeTweener.IsActive()) thumnail->color = Tint();
  if (thumnail->texture != TextureSlot()) SetTexture();
}

Color PuzzleItemListItem::Tint() const {
  return Data->Item().IsCompleteSetItem() ? Color::White() : Silhouette;
}

// Returns a reference, so assigning to it fills the kind's slot for the present direction. The
// slot is empty until a picture is drawn.
std::shared_ptr<Texture>& PuzzleItemListItem::TextureSlot() const {
  return Data->textures[PuzzleManager::Instance()->CurrentDirection()];
}

void PuzzleItemListItem::SetTexture() {
  thumnail->texture = TextureSlot();
  Tween::KillAll(&thumnail->GetNode());
  if (thumnail->texture) thumnail->GetNode().SetLocalScale(ShownScale(thumnail->texture->Width()));
}

void PuzzleItemListItem::InitTextures() {
  if (!Data || TextureSlot() || Data->Count() == 0) return;
  InitTexture();
  SetTexture();
  // Ends at 1 for a piece that is ready and at 0.8 for the silhouette of an unfinished set.
  fadeTweener = thumnail->FadeTo(Tint().a, PictureFadeDuration);
}

void PuzzleItemListItem::InitTexture() {
  PuzzleItem& item = Data->Item();
  TextureSlot() = PuzzleManager::Instance()->DrawPicture(item, GetThumbnailSize(item.rect.Size()));
}

void PuzzleItemListItem::ResetTexture() {
  // All directions are dropped, as `InitTextures` leaves a filled slot alone. The others are drawn
  // when they are next shown.
  Data->textures = {};
  InitTextures();
}

void PuzzleItemListItem::StopPictureTweens() {
  Tween::KillAll(thumnail.Get());
  Tween::KillAll(&thumnail->GetNode());
}

void PuzzleItemListItem::OnDespawn() {
  // Leaves the queue first, so that no picture is drawn for a cell that is no longer in use.
  AsyncThumbnailManager::Instance()->RemoveQueue(*this);
  StopPictureTweens();
  thumnail->texture = nullptr;
}

void PuzzleItemListItem::CheckComplete() {
  if (Data->Count() > 0) return;
  fadeTweener.Kill();
  // The pictures are let go only after the fade, which still needs one to show.
  fadeTweener = thumnail->FadeTo(0, EffectDuration).OnComplete(this, [this] {
    // A large puzzle's pictures would add up to tens of megabytes.
    Data->textures = {};
    thumnail->texture = nullptr;
    Show(false);
  });
}

void PuzzleItemListItem::PlayCompleteSubsetFx() {
  fadeTweener.Kill();
  thumnail->color = Silhouette;
  fadeTweener = thumnail->TintTo(Color::White(), PictureFadeDuration);
  Bounce(thumnail->GetNode());
  DoShiny(true);
}

void PuzzleItemListItem::Highlight(bool on) {
  on ? highlighter->Highlight(Tween::Forever) : highlighter->Stop();
}

void PuzzleItemListItem::DoShiny(bool on) {
  uiShiny->SetEnabled(on);
}

void PuzzleItemListItem::OnBeginDrag(PointerEvent& event) {
  PuzzleItemSnapHandler& snapHandler = *PuzzleItemSnapHandler::Instance();
  if (isDragLocked || !snapHandler.IsEnabled() || snapHandler.isBusy.Get()) return;

  // The angle is taken from straight up, so the default of 30 allows 60 to either side. A first
  // move of (10, 10) is at 45 and takes a piece; (20, 10) is at about 63 and does not.
  const float fromUpright = std::abs(glm::degrees(std::atan2(event.delta.x, event.delta.y)));
  const bool isUpward = fromUpright <= 90 - DragAngle;
  if (isUpward && Data->Item().IsPlacable()) {
    // The picture may still be waiting in the queue, and the snap handler copies it from the slot
    // in the next call.
    InitTextures();
    snapHandler.SetDragItem(*Data, event.position);
    draggingPointer = event.pointerId;
    event.canClick = false;
    missDragCount = 0;
    SoundManager::PlaySfx(SfxClip::dragStart);
    return;
  }
  if (!isUpward || Data->Item().IsCompleteSetItem()) {
    missDragCount = 0;
    // Sideways drags and cells that are ready break the row of misses; only the second upward try
    // in a row at an unfinished set brings the tutorial.
    PuzzleManager::Instance()->StopSubsetTutorial();
  } else if (++missDragCount >= MissesBeforeHelp) {
    PuzzleManager::Instance()->StartSubsetTutorial(*this);
  }
  // `draggingPointer` stays empty on this path, so the later events of the drag are passed on as
  // well.
  Pointers::PassToParents(GetNode(), &DragHandler::OnBeginDrag, event);
}

void PuzzleItemListItem::OnDrag(PointerEvent& event) {
  if (!IsDraggedBy(event)) return Pointers::PassToParents(GetNode(), &DragHandler::OnDrag, event);
  PuzzleItemSnapHandler::Instance()->OnDragItem(event.position);
}

void PuzzleItemListItem::OnEndDrag(PointerEvent& event) {
  if (!IsDraggedBy(event)) return Pointers::PassToParents(GetNode(), &DragHandler::OnEndDrag, event);
  // Cleared before the drop, so that disabling the cell while the piece flies in does not cancel
  // the flight.
  draggingPointer.reset();
  PuzzleItemSnapHandler::Instance()->EndDragItem();
}

void PuzzleItemListItem::OnDisabled() {
  // No end of the drag will reach a cell that has gone.
  if (std::exchange(draggingPointer, std::nullopt)) PuzzleItemSnapHandler::Instance()->CancelDrag();
}

}  // namespace kestrapine
