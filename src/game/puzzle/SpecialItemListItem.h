#pragma once

#include "game/puzzle/SpecialItemData.h"
#include "game/ui/ListItemRenderer.h"

namespace kestrapine {

class Image;
class Label;

class SpecialItemListItem : public ListItemRenderer<const SpecialItemData*> {
 public:
  Ref<Image> thumnail;
  Ref<Node> selectedIcon;
  Ref<Node> replaceIcon;
  /// The adverts still to watch; its parent is the badge.
  Ref<Label> countText;
  float EffectDuration = 0.5f;

  void Init(const SpecialItemData* data) override;
  void Select(bool selected);
  void UpdateUI() override;
};

}  // namespace kestrapine
