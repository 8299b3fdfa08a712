/*
 * Pairs each statistic with its spelling, for code that turns the enum into text or back.
 */
#include "game/data/Statistics.h"

namespace kestrapine {

// The unnamed parameter carries no value that is read; its type alone picks this overload among
// the MembersOf functions.
std::span<const EnumMember<Statistics>> MembersOf(Statistics) {
  using enum Statistics;
  // The save holds statistics by name, so changing a string here cuts existing saves off from that
  // entry. A new enumerator needs its own pair, which the compiler does not ask for. The array is
  // static, so the returned span stays valid after the call.
  static constexpr EnumMember<Statistics> Members[] = {{Nothing, "Nothing"},
                                                       {Level, "Level"},
                                                       {Attend, "Attend"},
                                                       {CompletedDioramas, "CompletedDioramas"},
                                                       {CompletedColoringItems, "CompletedColoringItems"},
                                                       {SharedCount, "SharedCount"},
                                                       {ContestReceivedLikes, "ContestReceivedLikes"},
                                                       {ContestGiveLikes, "ContestGiveLikes"},
                                                       {ContestSubmit, "ContestSubmit"},
                                                       {ContestWin, "ContestWin"},
                                                       {ContestReplies, "ContestReplies"},
                                                       {EarnedOrbs, "EarnedOrbs"},
                                                       {EarnedGems, "EarnedGems"},
                                                       {WatchedRewardAds, "WatchedRewardAds"},
                                                       {ColoredTriangles, "ColoredTriangles"},
                                                       {TotalItems, "TotalItems"},
                                                       {UsedHints, "UsedHints"},
                                                       {BuyCollectable, "BuyCollectable"}};
  return Members;
}

}  // namespace kestrapine
