#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "game/base/DataTable.h"
#include "game/data/SpriteAsset.h"
#include "game/data/Statistics.h"

namespace kestrapine {

enum class AchievementType {
  Level = 0,
  Attend = 1,
  HaveItem = 2,
  HaveShopItem = 3,
  CollectItems = 4,
  SharedCount = 5,
  CompletedDioramas = 6,
  ContestGiveLikes = 10,
  ContestReceivedLikes = 11,
  ContestSubmit = 12,
  ContestWin = 13,
  ContestReplies = 14
};
std::span<const EnumMember<AchievementType>> MembersOf(AchievementType);

struct AchievementData : DataTable<AchievementData> {
  /// By the name of the achievement type.
  static inline std::map<std::string, SpriteAsset> IconDict;

  std::string name;
  AchievementType type = AchievementType::Level;
  /// A number, or several targets, one to a line.
  std::string requirements;
  /// For `HaveShopItem`, the shop row's id.
  std::string extra;

  std::vector<std::string> RequiredTargets() const;
  int RequiredCount() const;
  std::string GetDesc() const;
  /// Null when the type has no icon.
  std::shared_ptr<Texture> GetRewardIcon() const;
  /// Empty for an achievement without one.
  SpriteAsset RewardIcon() const;
  /// The statistic named like the type, or `Nothing`.
  Statistics Achieve2Stat() const;
};

}  // namespace kestrapine
