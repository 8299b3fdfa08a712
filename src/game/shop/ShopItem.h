/*
 * Declares the shop's row and the list that repeats it.
 */
#pragma once

#include "game/ui/ListUI.h"

namespace kestrapine {

class Image;
class Label;
class PriceButton;
struct ShopItemData;

/// One row of the shop.
class ShopItem : public ListItemRenderer<const ShopItemData*> {
 public:
  Ref<Image> icon;
  Ref<Label> titleText;
  Ref<Label> descText;
  Ref<PriceButton> priceButton;

 protected:
  void OnCreated() override;
  void OnInit() override;

 private:
  void UpdateTexts();
  void UpdatePrice();
};

// A class of its own and not an alias, so that other headers can declare it without including this
// one.
class ShopItemList : public ListUI<ShopItem, const ShopItemData*> {};

}  // namespace kestrapine
