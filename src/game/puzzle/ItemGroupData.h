#pragma once

#include <algorithm>

#include "game/puzzle/PuzzleItem.h"

namespace kestrapine {

/// One tab: a segment of the model's pieces, or the sub pieces of a set.
struct ItemGroupData {
  /// A letter, or "All".
  std::string name;
  /// What the tab turns and frames, and the rotation that it starts from.
  Ref<Node> rootTransform;
  Quat rootRotation = NoRotation;
  std::vector<PuzzleItem*> items;
  /// The set; null for a segment.
  PuzzleItem* item = nullptr;

  bool IsSubGroup() const { return item != nullptr; }
  bool IsCompleted() const {
    return std::all_of(items.begin(), items.end(),
                       [](const PuzzleItem* piece) { return piece->isCompleted; });
  }
};

}  // namespace kestrapine
