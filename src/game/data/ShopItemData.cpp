/*
 * Gives a shop row its picture, texts and price. Name and picture derive from the row's id, and
 * the description comes either from the texts or from the reward box of that id.
 */
#include "game/data/ShopItemData.h"

#include "game/data/ResourcePath.h"
#include "game/data/SpriteAsset.h"
#include "game/text/Locale.h"

namespace kestrapine {

std::span<const EnumMember<ShopItemCategory>> MembersOf(ShopItemCategory) {
  using enum ShopItemCategory;
  static constexpr EnumMember<ShopItemCategory> Members[] = {
      {package, "package"}, {freeReward, "freeReward"}, {luckyBox, "luckyBox"}, {resource, "resource"}};
  return Members;
}

std::span<const EnumMember<ShopItemCurrency>> MembersOf(ShopItemCurrency) {
  using enum ShopItemCurrency;
  static constexpr EnumMember<ShopItemCurrency> Members[] = {
      {free, "free"}, {ad, "ad"}, {orb, "orb"}, {gem, "gem"}, {cash, "cash"}};
  return Members;
}

std::shared_ptr<Texture> ShopItemData::GetSprite() const {
  return SpriteAsset{ResourcePath::GetShopIconPath(ID)}.Load();
}

std::string ShopItemData::GetName() const {
  return Locale::Get("shopItem." + ID);
}

std::string ShopItemData::GetDescription() const {
  // Free rewards and resources are described by their amount, such as "x 50"; the other categories
  // need a text under "shopItem.<ID>.description".
  if (category != ShopItemCategory::freeReward && category != ShopItemCategory::resource) {
    return Locale::Get("shopItem." + ID + ".description");
  }
  const RewardBoxData* reward = GetReward();
  // A row whose box is missing gets an empty description.
  return reward ? reward->RewardText() : "";
}

PriceData ShopItemData::GetPrice() const {
  switch (currency) {
    case ShopItemCurrency::ad:
      return {PriceType::Ad, price};
    case ShopItemCurrency::gem:
      return {PriceType::Gem, price};
    case ShopItemCurrency::cash:
      return {PriceType::Cash, price};
    // Takes in orb and also free, which has no case of its own: a free row with price 0 becomes 0
    // orbs.
    default:
      return {PriceType::Orb, price};
  }
}

}  // namespace kestrapine
