#pragma once

#include <map>
#include <span>
#include <string>

#include "game/base/DataTable.h"
#include "game/base/Enums.h"

namespace kestrapine {

class Texture;

/// What a shop row, a gift or a contest rank grants. Only its gems reach the player.
struct RewardBoxData : DataTable<RewardBoxData> {
  enum class RewardType { nothing = -1, orb, gem, shootingStar, bomb };

  bool boxOpen = false;
  int orb = 0;
  int bonusOrb = 0;
  int gem = 0;

  /// Boxes whose ids agree up to a "#" share these two.
  std::shared_ptr<Texture> BoxImage() const;
  std::string BoxDescription() const;

  std::shared_ptr<Texture> RewardIcon() const;
  /// Such as "x 50".
  std::string RewardText() const;
  /// The amounts above 0.
  std::map<RewardType, int> GetRewardTypeAndValue() const;
};
std::span<const EnumMember<RewardBoxData::RewardType>> MembersOf(RewardBoxData::RewardType);

}  // namespace kestrapine
