#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/math/Rect.h"

namespace kestrapine {

class MeshRenderer;
struct Material;
struct PuzzlePieceData;

/// One piece of the model. A set is a piece that is first assembled from sub pieces, in a tab of its own.
class PuzzleItem : public Component {
 public:
  /// The set that a sub piece belongs to.
  Ref<PuzzleItem> parentItem;
  std::vector<PuzzleItem*> subItems;
  /// A set's letter; empty for any other piece.
  std::string groupName;
  /// Set only on the first piece of each kind.
  PuzzlePieceData* pieceData = nullptr;
  /// In the world, when the puzzle was built.
  Quat originalRotation = NoRotation;
  /// In screen pixels, as of the last `UpdateRect`.
  Rect rect;
  /// Whether a dragged piece can land on it.
  bool isVisible = false;
  bool isCompleted = false;

  void Init(PuzzleItem* parent, std::shared_ptr<Material> defaultMaterial,
            std::shared_ptr<Material> thumbnailLook);

  void AddSubItem(PuzzleItem& item) { subItems.push_back(&item); }
  bool IsSubItem() const { return static_cast<bool>(parentItem); }
  bool IsSubsetItem() const { return !groupName.empty(); }
  /// No sub piece is left to place, which also holds for a piece that has none.
  bool IsCompleteSetItem() const;
  /// Asked of a kind's first piece: whether one of the kind can be taken from the tray.
  bool IsPlacable() const;

  void ResetRotation() { GetNode().SetRotation(originalRotation); }
  void UpdateRect();
  bool IsInRect(Vec2 point) const { return rect.Contains(point); }

  void SetGrayscaleColor();
  void SetOriginalColor();
  /// The look for the tray's picture.
  void SetThumbnailColor();
  /// Back to the look that its state calls for: the pulse, its own colours, or grey.
  void RollbackMaterials();
  void Complete();

  /// Pulses without end, once in each `duration`.
  void Highlight(const Material& material, float duration);
  void StopHighlight();
  bool IsOnHighlight() const { return pulseMaterial != nullptr; }

 private:
  struct Part {
    Ref<MeshRenderer> renderer;
    std::shared_ptr<Material> originalMaterial;
  };

  void InitMesh(const Node& child);
  void UpdateVisibleStatus() { isVisible = !IsSubsetItem() || IsCompleteSetItem(); }

  std::vector<Part> parts;
  std::shared_ptr<Material> puzzleMaterial;
  std::shared_ptr<Material> thumbnailMaterial;
  std::shared_ptr<Material> pulseMaterial;
  Tween highlightSequence;
};

}  // namespace kestrapine
