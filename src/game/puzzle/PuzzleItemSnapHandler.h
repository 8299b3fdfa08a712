#pragma once

#include <vector>

#include "engine/core/Observable.h"
#include "engine/core/Tween.h"
#include "engine/render/Material.h"
#include "game/base/Singleton.h"

namespace kestrapine {

class Image;
class PuzzleCameraHandler;
class PuzzleItem;
class Shine;
class UiRect;
struct PuzzlePieceData;

/// Carries the picture of a dragged piece above the finger, and lands it on the model. While it is
/// disabled no drag starts.
class PuzzleItemSnapHandler : public Singleton<PuzzleItemSnapHandler> {
 public:
  /// In canvas units: how near the picture's centre must come to a piece's.
  float SnapToThreshold = 50;
  /// In canvas units, from the finger to the picture's lower edge.
  Vec2 DragOffset{0, 100};
  float SnapDuration = 0.1f;
  /// What follows the finger; the picture and its shadow are inside it.
  Ref<UiRect> dragRect;
  Ref<Image> dragImage;
  Ref<Image> dragShadow;
  Ref<Shine> uiShiny;
  Ref<PuzzleCameraHandler> cameraHandler;
  Material HighlightMaterial;
  float HighlightDuration = 0.5f;
  bool ShowDebugRect = true;
  Color LineColor{0, 0, 1};

  /// From the start of a drag until the piece has landed or gone back. Nothing may change the tab or
  /// start another drag meanwhile.
  Observable<bool> isBusy;

  void AddTarget(PuzzleItem& item) { targets.push_back(&item); }
  void RemoveTarget(const PuzzleItem& item) { std::erase(targets, &item); }
  void Clear();

  /// Pointer positions are screen pixels.
  void SetDragItem(const PuzzlePieceData& kind, Vec2 pointer);
  void OnDragItem(Vec2 pointer);
  void EndDragItem();
  void CancelDrag();

  /// From the finger to the centre of a picture of that piece, in screen pixels.
  Vec2 LiftFor(const PuzzleItem& item) const;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  bool IsWanted(const PuzzleItem& item) const;
  /// The nearest piece of the dragged kind that is under the point and close enough to snap to.
  PuzzleItem* GetPuzzleItemAtPoint(Vec2 point) const;
  void HighlightItem(PuzzleItem* item);
  void PlaceItem(PuzzleItem& item);
  void ClearDragImage();
  void DrawDebugRects() const;

  std::vector<PuzzleItem*> targets;
  const PuzzlePieceData* dragPuzzleData = nullptr;
  Vec2 lift{0};
  Ref<PuzzleItem> highlightItem;
  Tween flyIn;
};

}  // namespace kestrapine
