/*
 * Sorts the shop's rows into three lists and handles a tap on them. The table is filled once, at
 * creation, and `ShowContent` draws from it at each showing. A bought row passes from `PlayData`
 * to the reward popup, and only when that closes does `OnBoughtItem` log the purchase and refresh
 * the lists.
 */
#include "game/shop/ShopUIPanel.h"

#include "game/player/PlayData.h"
#include "game/services/AnalyticsManager.h"
#include "game/shop/ShopItem.h"
#include "game/ui/PopupManager.h"

namespace kestrapine {

void ShopUIPanel::OnCreated() {
  InitItems();
  for (const Ref<ShopItemList>& list : {packageItemList, luckyBoxItemList, resourceItemList})
    list->onClickItem.Connect(this, &ShopUIPanel::OnClickShopItem);
}

void ShopUIPanel::OnShow() {
  ShowContent();
  shopLockUI->SetActive(false);
}

void ShopUIPanel::InitItems() {
  for (const ShopItemData* row : ShopItemData::All()) {
    // Limits are checked here only once; later `OnBoughtItem` takes out a package that has reached
    // its own.
    if (row->visible && !PlayData::IsShopItemLimitReached(*row)) itemTable[row->category].push_back(row);
  }
}

void ShopUIPanel::ShowContent() {
  const bool hasPackages = ShowRows(*packageItemList, ShopItemCategory::package);
  const bool hasBoxes = ShowRows(*luckyBoxItemList, ShopItemCategory::luckyBox);
  const bool hasResources = ShowRows(*resourceItemList, ShopItemCategory::resource);
  soldOutLabel->SetActive(!hasPackages && !hasBoxes && !hasResources);
}

bool ShopUIPanel::ShowRows(ShopItemList& list, ShopItemCategory category) {
  // A category without rows gets an empty entry here, so the lookup cannot fail.
  const std::vector<const ShopItemData*>& rows = itemTable[category];
  list.ShowList(rows);
  list.GetNode().Parent()->SetActive(!rows.empty());
  return !rows.empty();
}

void ShopUIPanel::OnClickShopItem(ShopItem& cell) {
  if (cell.Data->currency == ShopItemCurrency::cash) BuyShopItem(*cell.Data);
}

void ShopUIPanel::BuyShopItem(const ShopItemData& row) {
  // The callbacks hold `row` by reference after this call has returned, so it must be a lasting
  // table row and never a local copy.
  const auto reveal = [this, &row](const RewardBoxData& reward) {
    PopupManager::Instance()->ShowRewards(reward, {this, [this, &row] { OnBoughtItem(row); }});
  };
  const auto refuse = [](const std::string& error) { PopupManager::Instance()->AlertBuyFail(error); };
  PlayData::BuyShopItem(row, {this, reveal}, {this, refuse});
}

void ShopUIPanel::OnBoughtItem(const ShopItemData& row) {
  AnalyticsManager::LogEvent("shop_buy", "id", row.ID);
  if (row.category != ShopItemCategory::package) return;
  // Removes the pointer from this panel's table; the row itself stays.
  if (PlayData::IsShopItemLimitReached(row)) std::erase(itemTable[row.category], &row);
  ShowContent();
}

}  // namespace kestrapine
