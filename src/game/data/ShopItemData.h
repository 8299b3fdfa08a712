#pragma once

#include <span>
#include <string>

#include "game/data/PriceData.h"
#include "game/data/RewardBoxData.h"

namespace kestrapine {

enum class ShopItemCategory { package, freeReward, luckyBox, resource };
std::span<const EnumMember<ShopItemCategory>> MembersOf(ShopItemCategory);

enum class ShopItemCurrency { free, ad, orb, gem, cash };
std::span<const EnumMember<ShopItemCurrency>> MembersOf(ShopItemCurrency);

/// A row of the shop. It grants the reward box of the same id.
struct ShopItemData : DataTable<ShopItemData> {
  ShopItemCategory category = ShopItemCategory::package;
  ShopItemCurrency currency = ShopItemCurrency::free;
  int price = 0;
  /// How often it can be granted; 0 or less means without end.
  int limit = 0;
  bool visible = false;

  /// Null, with a logged error, when the box is missing.
  const RewardBoxData* GetReward() const { return RewardBoxData::Get(ID); }
  std::shared_ptr<Texture> GetSprite() const;
  std::string GetName() const;
  std::string GetDescription() const;
  PriceData GetPrice() const;
  std::string ToString() const { return "ShopItemData#" + ID; }
};

}  // namespace kestrapine
