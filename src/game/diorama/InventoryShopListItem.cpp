/*
 * Shows one item for sale in a scrolling list, as an ItemCard with a price and a lock added to its
 * footer. OnInit fills in what depends on the item alone, and UpdateUI what depends on the
 * player's progress and stock.
 */
#include "game/diorama/InventoryShopListItem.h"

#include "engine/ui/UiGroup.h"
#include "game/data/DioramaItemData.h"
#include "game/data/ItemGradeInfoData.h"
#include "game/models/ModelViewer.h"
#include "game/player/PlayData.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float LockedAlpha = 0.4f;

}  // namespace

void InventoryShopListItem::Build(const ScrollView& list) {
  const ItemCard card = ItemCard::Build(list);
  Node& footer = *card.countText->GetNode().Parent();
  auto& cell = card.GetNode().Add<InventoryShopListItem>();
  cell.card = card;
  cell.priceText = Widgets::AddGemPrice(footer, "priceInfo", Place().FitWidth());
  cell.priceInfo = cell.priceText->GetNode().Parent();
  cell.lockIcon = Widgets::AddIcon(footer, "lockIcon", Place::Width(36), "lock", Theme::Muted).GetNode();
}

int InventoryShopListItem::PriceOf(const DioramaItemData& item) {
  const ItemGradeInfoData* row = item.GetPriceInfo();
  // An item without a price row costs 0. BuyItemPopup takes its unit price from here too, so both
  // show the same one.
  return row ? row->GetPrice() : 0;
}

void InventoryShopListItem::UpdateUI() {
  const int owned = PlayData::GetInvenItemCount(Data->GetKey());
  const bool isUnlocked = PlayData::IsCompletedColoringItem(*Data);
  card.ShowCount(owned);
  lockIcon->SetActive(!isUnlocked);
  // The price shows only for an unlocked item of which the player has none.
  priceInfo->SetActive(isUnlocked && owned == 0);
  UiGroup::Of(card.modelViewer->GetNode()).alpha = isUnlocked ? 1 : LockedAlpha;
}

void InventoryShopListItem::OnInit() {
  card.Show(*Data);
  priceText->SetText(std::to_string(PriceOf(*Data)));
}

void InventoryShopListItem::OnDespawn() {
  card.modelViewer->Unload();
}

}  // namespace kestrapine
