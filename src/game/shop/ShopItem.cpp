/*
 * Shows one shop row's picture, texts and price, and writes the texts and price again when the
 * language changes.
 */
#include "game/shop/ShopItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/ShopItemData.h"
#include "game/text/Locale.h"
#include "game/ui/PriceButton.h"

namespace kestrapine {

void ShopItem::OnCreated() {
  ListItemRenderer::OnCreated();
  Locale::languageChangeEvent.Connect(this, &ShopItem::UpdateTexts);
}

void ShopItem::OnInit() {
  Log::Info("ShopItem.OnInit() {}", Data->ID);
  GetNode().name = "ShopItem(" + Data->ID + ")";
  icon->texture = Data->GetSprite();
  UpdateTexts();
}

void ShopItem::UpdateTexts() {
  // The language can change before the row has been given its data. `UpdatePrice` relies on this
  // check.
  if (!Data) return;
  titleText->SetText(Data->GetName());
  descText->SetText(Data->GetDescription());
  UpdatePrice();
}

void ShopItem::UpdatePrice() {
  // A cash row hides its price button.
  const bool hasPrice = Data->currency != ShopItemCurrency::cash;
  priceButton->GetNode().SetActive(hasPrice);
  if (hasPrice) priceButton->UpdatePrice(Data->GetPrice());
}

}  // namespace kestrapine
