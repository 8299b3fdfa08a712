/*
 * Numbers the statistics explicitly, so that adding one does not shift the others.
 */
#pragma once

#include <span>
#include <string_view>

#include "game/base/Enums.h"

namespace kestrapine {

/// The save holds these by name.
enum class Statistics {
  Nothing = -1,
  Level = 0,
  Attend = 1,
  // The values leave gaps, so they are not positions in the MembersOf table: this one is 5 but
  // stands fourth there.
  CompletedDioramas = 5,
  CompletedColoringItems = 6,
  SharedCount = 7,
  ContestReceivedLikes = 8,
  ContestGiveLikes = 9,
  ContestSubmit = 10,
  ContestWin = 11,
  ContestReplies = 12,
  EarnedOrbs = 20,
  EarnedGems = 21,
  WatchedRewardAds = 22,
  ColoredTriangles = 23,
  TotalItems = 24,
  UsedHints = 25,
  BuyCollectable = 26
};
std::span<const EnumMember<Statistics>> MembersOf(Statistics);

}  // namespace kestrapine
