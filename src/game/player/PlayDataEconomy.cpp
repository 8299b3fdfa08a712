// Gems, hints, the inventory, special pieces, rewards and the shop.

#include "engine/core/Application.h"
#include "game/base/Narrow.h"
#include "game/data/DioramaData.h"
#include "game/data/GameData.h"
#include "game/player/PlayData.h"
#include "game/services/AnalyticsManager.h"

namespace kestrapine {

namespace {

// Adds to a count, starting a missing key at 0; a negative amount takes away. An entry that falls
// to 0 is not removed, and `IsCompletedColoringItem` relies on entries, not counts.
void AddTo(OrderedMap<int>& counts, const std::string& key, int amount) {
  int& count = counts[key];
  count = SaturatingSum(count, amount);
  PlayData::SetDirty();
}

}  // namespace

void PlayData::AddGem(int amount) {
  // Marked before the value changes, so an `AutoSave` set off by the change of `Gems` does not
  // skip it.
  SetDirty();
  Gems.Set(SaturatingSum(Gems.Get(), amount));
}

void PlayData::RefillHint() {
  // Hints above the daily number are kept, not cut down to it.
  if (Hints.Get() >= GameData::Instance().DefaultHints) return;
  SetDirty();
  Hints.Set(GameData::Instance().DefaultHints);
}

int PlayData::GetInvenItemCount(const std::string& key) {
  return Data().invenItems.ValueOr(key, 0);
}

void PlayData::AddInvenItem(const std::string& key, int count) {
  Log::Info("AddItem: {}, {}", key, count);
  AddTo(Data().invenItems, key, count);
}

bool PlayData::RemoveInvenItem(const std::string& key, int count) {
  // Checked before anything is taken: with 2 owned, asking for 3 changes nothing.
  if (!HasInvenItem(key, count)) {
    Log::Warning("you do not have item: {}, count: {}", key, count);
    return false;
  }
  AddTo(Data().invenItems, key, -count);
  return true;
}

bool PlayData::IsCompletedColoringItem(const DioramaItemData& itemData) {
  if (!itemData.IsColoringItem()) return true;
  const DioramaInfo* diorama = DioramaInfo::Find(itemData.dioramaID);
  if (diorama && (diorama->isBasic || IsCompleteDiorama(diorama->ID))) return true;
  // Having an entry is enough, even at 0. An item that was bought once and then placed is still
  // offered.
  return Data().invenItems.Contains(itemData.GetKey());
}

void PlayData::AddCompleteRewards(const std::string& dioramaID) {
  const DioramaData& diorama = DioramaData::Get(dioramaID);
  for (const auto& item : diorama.items) {
    // Counts every placement, so an item that occurs three times gives three. The backdrop below
    // is given only to a player who has none.
    if (!item->IsSpecialItem()) AddInvenItem(item->GetKey(), 1);
  }
  const std::string backdrop = diorama.BackgroundName();
  if (!backdrop.empty() && !HasInvenItem(backdrop)) AddInvenItem(backdrop, 1);
}

void PlayData::PurchaseItem(const DioramaItemData& data, int count, const Callback<>& onSuccess,
                            const OnError& onFail) {
  const ItemGradeInfoData* priceRow = data.GetPriceInfo();
  if (!priceRow) throw std::logic_error(data.ToString() + " has no price");
  // Multiplied in 64 bits: 50,000 pieces at 50,000 gems come to 2,500,000,000, which an `int`
  // cannot hold, yet the comparison with the balance still works.
  const std::int64_t price = std::int64_t{count} * priceRow->GetPrice();
  if (price > Gems.Get()) return onFail("no_gem");

  AddGem(-price);
  AnalyticsManager::LogGemsSpent(data.GetKey(), price);
  // Gems and item are both settled before `onSuccess` runs. The purchase is only marked dirty, so
  // storing it is left to a later save.
  AddInvenItem(data.GetKey(), count);
  onSuccess();
}

int PlayData::GetItemCount(const std::string& key) {
  return Data().items.ValueOr(key, 0);
}

void PlayData::AddItemCount(const std::string& key, int count) {
  AddTo(Data().items, key, count);
}

void PlayData::RemoveItem(const std::string& key) {
  // Drops the whole entry, however many were owned; the count then reads as 0.
  Data().items.Remove(key);
  SetDirty();
}

int PlayData::GetNeedMoreWatchAdCount(const std::string& key, int requiredCount) {
  // Zero or negative once enough adverts were watched: 3 required and 5 watched give -2.
  return Narrow<int>(std::int64_t{requiredCount} - GetItemCount(WatchedAdsKey(key)));
}

void PlayData::AddReward(const RewardBoxData& reward, const std::string& reason) {
  if (Application::IsDebug()) Log::Info("AddReward() {} by {}", reward.ID, reason);
  if (reward.gem > 0) AddGem(reward.gem);
  SetDirty();
  AnalyticsManager::LogReward(reward);
}

void PlayData::BuyShopItem(const ShopItemData& data, const Callback<const RewardBoxData&>& onSuccess,
                           const OnError& onFail) {
  if (IsShopItemLimitReached(data)) {
    Log::Warning("[buyitem] limit reached: {} => {}", data.ID, data.limit);
    return onFail("limit_reached");
  }
  // The limit and the box are both checked before the gems are spent, so neither failure costs
  // anything.
  const RewardBoxData* reward = data.GetReward();
  if (!reward) return onFail("no_reward");

  if (data.currency == ShopItemCurrency::gem) AddGem(-data.price);
  AddTo(Data().shopItems, data.ID, 1);
  AddReward(*reward, "shop_item:" + data.ID);
  // Saved before the callback, so that the write has been tried by the time the player sees the
  // reward. If it fails, the state stays dirty.
  SaveData();
  onSuccess(*reward);
}

bool PlayData::IsShopItemLimitReached(const ShopItemData& data) {
  // A limit of 0 or less means no limit. With a limit of 3, the third purchase still passes and
  // the fourth does not.
  return data.limit > 0 && Data().shopItems.ValueOr(data.ID, 0) >= data.limit;
}

}  // namespace kestrapine
