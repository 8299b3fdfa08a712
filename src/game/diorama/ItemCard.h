#pragma once

#include "engine/core/Ref.h"

namespace kestrapine {

class Image;
class Label;
class ModelViewer;
class Node;
class ScrollView;
struct DioramaItemData;
struct Place;

/// What the cells of the store and of the placed objects have in common.
struct ItemCard {
  Ref<ModelViewer> modelViewer;
  Ref<Image> categoryIcon;
  Ref<Image> sizeIcon;
  /// The first in a row under the picture.
  Ref<Label> countText;

  /// A scrolling grid for the cards.
  static ScrollView& AddList(Node& parent, const char* name, const Place& place);
  /// Adds a card that is a button to the list's content.
  static ItemCard Build(const ScrollView& list);

  Node& GetNode() const;
  /// Also names the card's node after the item.
  void Show(const DioramaItemData& item) const;
  void ShowCount(int count) const;
};

}  // namespace kestrapine
