#pragma once

#include "engine/core/Tween.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerEvent.h"
#include "game/puzzle/PuzzlePieceData.h"
#include "game/ui/ListItemRenderer.h"

namespace kestrapine {

class HighlightImage;
class Image;
class Label;
class Shine;

/// A cell of the tray. A drag that starts upward takes a piece from it; any other scrolls the tray.
class PuzzleItemListItem : public ListItemRenderer<PuzzlePieceData*>, public DragHandler {
 public:
  Ref<Image> thumnail;
  /// The parents of these two are their badges.
  Ref<Label> countText;
  Ref<Label> setNameText;
  Ref<HighlightImage> highlighter;
  Ref<Shine> uiShiny;
  /// The least angle above the horizontal at which a drag takes a piece.
  float DragAngle = 30;
  float EffectDuration = 0.5f;
  bool isDragLocked = false;

  /// The side of the picture for a piece of that size on the screen.
  static int GetThumbnailSize(Vec2 size);

  void Init(PuzzlePieceData* kind) override;
  void UpdateUI() override;
  /// Draws the picture for the present direction, unless the kind has it.
  void InitTextures();
  /// Forgets the kind's pictures and draws the present one again.
  void ResetTexture();

  /// Fades the cell away once its kind is used up.
  void CheckComplete();
  void PlayCompleteSubsetFx();
  void Highlight(bool on);
  void DoShiny(bool on);

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  void OnDespawn() override;
  void OnDisabled() override;

 private:
  std::shared_ptr<Texture>& TextureSlot() const;
  void InitTexture();
  void SetTexture();
  Color Tint() const;
  void StopPictureTweens();
  bool IsDraggedBy(const PointerEvent& event) const { return draggingPointer == event.pointerId; }

  Tween fadeTweener;
  /// Set while a piece from this cell is being dragged.
  std::optional<int> draggingPointer;
  /// Attempts in a row to drag a set that is not assembled yet.
  int missDragCount = 0;
};

}  // namespace kestrapine
