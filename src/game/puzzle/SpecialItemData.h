#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace kestrapine {

class Node;
class Texture;
struct DioramaItemData;
struct ReplaceItemData;

/// An optional object of a model, which the player earns by watching adverts.
struct SpecialItemData {
  Ref<Node> target;
  std::string key;
  const DioramaItemData* record = nullptr;
  /// The adverts that it takes.
  int count = 1;
  std::shared_ptr<Texture> texture;
  /// Set for either object of a replaceable pair.
  const ReplaceItemData* replaceItemData = nullptr;

  static SpecialItemData Create(Node& target, const std::string& key, const DioramaItemData& record);

  bool IsReplaceItem() const { return replaceItemData != nullptr; }
  bool IsOwned() const;
  /// Both objects of its pair are the player's, so its cell can swap them.
  bool IsPairOwned() const;
};

}  // namespace kestrapine
