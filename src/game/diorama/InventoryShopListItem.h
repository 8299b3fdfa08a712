#pragma once

#include "game/diorama/ItemCard.h"
#include "game/ui/ListItemRenderer.h"

namespace kestrapine {

/// A cell of the item store.
class InventoryShopListItem : public ListItemRenderer<const DioramaItemData*> {
 public:
  static void Build(const ScrollView& list);
  /// In gems, for one.
  static int PriceOf(const DioramaItemData& item);

  void UpdateUI() override;

 protected:
  void OnInit() override;
  void OnDespawn() override;

 private:
  ItemCard card;
  Ref<Label> priceText;
  Ref<Node> priceInfo;
  Ref<Node> lockIcon;
};

}  // namespace kestrapine
