/*
 * Works out how a reward box looks and what it holds. Picture and description are found by the
 * part of the id before "#", while the text is drawn from the amounts.
 */
#include "game/data/RewardBoxData.h"

#include "game/data/GameData.h"
#include "game/data/ResourcePath.h"
#include "game/text/Locale.h"

namespace kestrapine {

namespace {

// "box#2" gives "box". Without a "#", find returns npos and substr keeps the whole id.
std::string KindOf(const std::string& boxId) {
  return boxId.substr(0, boxId.find('#'));
}

}  // namespace

std::span<const EnumMember<RewardBoxData::RewardType>> MembersOf(RewardBoxData::RewardType) {
  using enum RewardBoxData::RewardType;
  static constexpr EnumMember<RewardBoxData::RewardType> Members[] = {
      {nothing, "nothing"}, {orb, "orb"}, {gem, "gem"}, {shootingStar, "shootingStar"}, {bomb, "bomb"}};
  return Members;
}

std::shared_ptr<Texture> RewardBoxData::BoxImage() const {
  return SpriteAsset{ResourcePath::GetShopIconPath(KindOf(ID))}.Load();
}

std::string RewardBoxData::BoxDescription() const {
  return Locale::Get(KindOf(ID) + ".boxDescription");
}

std::shared_ptr<Texture> RewardBoxData::RewardIcon() const {
  return GameData::Instance().GemIcon.Load();
}

std::string RewardBoxData::RewardText() const {
  const std::map<RewardType, int> amounts = GetRewardTypeAndValue();
  // The map is ordered by RewardType, so begin() is the lowest kind present. A box of 50 gems
  // alone gives "x 50", and an empty box "x 0".
  return fmt::format("x {}", amounts.empty() ? 0 : amounts.begin()->second);
}

std::map<RewardBoxData::RewardType, int> RewardBoxData::GetRewardTypeAndValue() const {
  std::map<RewardType, int> amounts;
  if (orb + bonusOrb > 0) amounts[RewardType::orb] = orb + bonusOrb;
  if (gem > 0) amounts[RewardType::gem] = gem;
  return amounts;
}

}  // namespace kestrapine
