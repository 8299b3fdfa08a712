/*
 * Changes the look of a piece by swapping the materials of its renderers. `Init` gathers these
 * once with their own materials, and every later look is made from that list. `isCompleted` and
 * `pulseMaterial` are the state from which `RollbackMaterials` finds the look to return to, so
 * both must be up to date before it is called.
 */
#include "game/puzzle/PuzzleItem.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Water.h"
#include "game/models/MeshBoundsHelper.h"
#include "game/models/ModelNameHelper.h"
#include "game/models/ModelTags.h"
#include "game/puzzle/PuzzlePieceData.h"

namespace kestrapine {
namespace {

bool IsLeftOutOfPieces(const Node& node) {
  const std::string name = ModelNameHelper::LowerCased(node.name);
  return ModelNameHelper::Contains(name, ModelTags::WATER) ||
         ModelNameHelper::Contains(name, ModelTags::INCLUDE);
}

}  // namespace

// Must run before anything recolours the model, because the materials found now are kept as the
// original ones. A node without a renderer is gathered child by child, so a hidden child drops out
// with its subtree only.
void PuzzleItem::Init(PuzzleItem* parent, std::shared_ptr<Material> defaultMaterial,
                      std::shared_ptr<Material> thumbnailLook) {
  parentItem = parent;
  originalRotation = GetNode().Rotation();
  puzzleMaterial = std::move(defaultMaterial);
  thumbnailMaterial = std::move(thumbnailLook);
  if (GetNode().Get<MeshRenderer>()) {
    InitMesh(GetNode());
  } else {
    for (const Node* child : GetNode().Children()) InitMesh(*child);
  }
}

void PuzzleItem::InitMesh(const Node& child) {
  if (!child.IsActive() || IsLeftOutOfPieces(child)) return;
  for (MeshRenderer* renderer : child.GetAllInSubtree<MeshRenderer>()) {
    if (renderer->GetNode().tag == ModelTags::IncludeObject) continue;
    if (IsLeftOutOfPieces(renderer->GetNode())) return;
    parts.push_back({renderer, renderer->material});
  }
}

bool PuzzleItem::IsCompleteSetItem() const {
  return std::all_of(subItems.begin(), subItems.end(),
                     [](const PuzzleItem* item) { return item->isCompleted; });
}

bool PuzzleItem::IsPlacable() const {
  // Reads `pieceData` unchecked, so it may be asked only of a piece that has it.
  return pieceData->Count() > 0 && IsCompleteSetItem();
}

// Visibility is refreshed only here, so a set that has just been assembled cannot be landed on
// before the next call.
void PuzzleItem::UpdateRect() {
  rect = MeshBoundsHelper::GetRect(GetNode());
  UpdateVisibleStatus();
}

void PuzzleItem::SetGrayscaleColor() {
  for (const Part& part : parts) part.renderer->material = puzzleMaterial;
}

void PuzzleItem::SetOriginalColor() {
  for (const Part& part : parts) part.renderer->material = part.originalMaterial;
}

void PuzzleItem::SetThumbnailColor() {
  for (const auto& [renderer, own] : parts) {
    // An unfinished set is shown as a silhouette, which glass would leave holes in.
    if (IsCompleteSetItem() && ModelNameHelper::Contains(own->name, "_trans")) {
      renderer->material = own;
      continue;
    }
    // Each part gets a copy, since writing its colour into the shared material would recolour the
    // others. The copies stay on until another look is set.
    renderer->material = std::make_shared<Material>(*thumbnailMaterial);
    renderer->material->color = own->color.WithAlpha(1);
    renderer->material->isDoubleSided = own->isDoubleSided;
  }
}

// The base look goes on first because water parts never take the pulse and must still show the
// right one.
void PuzzleItem::RollbackMaterials() {
  isCompleted ? SetOriginalColor() : SetGrayscaleColor();
  if (!pulseMaterial) return;
  for (const Part& part : parts) {
    if (!part.renderer->GetNode().Get<Water>()) part.renderer->material = pulseMaterial;
  }
}

void PuzzleItem::Complete() {
  // Set before the pulse stops, which would otherwise roll back to grey. The last call is for a
  // piece that had no pulse, where stopping returns early.
  isCompleted = true;
  StopHighlight();
  SetOriginalColor();
}

void PuzzleItem::Highlight(const Material& material, float duration) {
  StopHighlight();
  // A copy of its own keeps the animated weight from reaching other pieces. The tweens hold that
  // copy themselves; with a duration of 1 the weight rises for 0.5 and falls for 0.5.
  pulseMaterial = std::make_shared<Material>(material);
  RollbackMaterials();
  const auto weighTo = [&](float weight) {
    return Tween::To(
        this, [pulse = pulseMaterial] { return pulse->GetFloat("_weight"); },
        [pulse = pulseMaterial](float value) { pulse->SetFloat("_weight", value); }, weight, duration / 2);
  };
  highlightSequence = Tween::Sequence(this).Append(weighTo(1)).Append(weighTo(0)).SetLoops(Tween::Forever);
}

void PuzzleItem::StopHighlight() {
  if (!IsOnHighlight()) return;
  highlightSequence.Kill();
  // Cleared before the rollback, which would put the pulse on again.
  pulseMaterial = nullptr;
  RollbackMaterials();
}

}  // namespace kestrapine
