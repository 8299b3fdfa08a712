#pragma once

#include <algorithm>
#include <array>

#include "game/puzzle/PuzzleItem.h"

namespace kestrapine {

class Texture;

/// A kind of identical pieces: what a tray cell shows and a drag carries.
struct PuzzlePieceData {
  static constexpr int DirectionCount = 4;

  std::string name;
  std::vector<PuzzleItem*> items;
  /// One for each quarter turn of the model, made when it is first needed.
  std::array<std::shared_ptr<Texture>, DirectionCount> textures;

  PuzzleItem& Item() const { return *items.front(); }
  bool Is(const PuzzleItem& item) const {
    return std::find(items.begin(), items.end(), &item) != items.end();
  }
  /// Of the pieces not yet placed.
  int Count() const {
    return std::count_if(items.begin(), items.end(),
                         [](const PuzzleItem* item) { return !item->isCompleted; });
  }
};

}  // namespace kestrapine
