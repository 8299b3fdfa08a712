/*
 * Shows a rank's picture on a node that ShowRank switches on for the awarded ranks alone,
 * beginning hidden after Build.
 */
#include "game/contest/ContestRankIconUI.h"

#include <algorithm>
#include <array>

#include "game/contest/ContestLook.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr std::array AwardedRanks{1, 2, 3, 5, 10};

}  // namespace

ContestRankIconUI& ContestRankIconUI::Build(Node& parent, const Place& place) {
  Image& picture = Widgets::AddPicture(parent, "rankIcons", place);
  auto& badge = picture.GetNode().Add<ContestRankIconUI>();
  badge.rankIcon = picture;
  badge.ShowRank(0);
  return badge;
}

void ContestRankIconUI::ShowRank(int rank) {
  // Ranks are matched by exact value; for 0 the node is hidden and its earlier texture left as it
  // was.
  const bool isAwarded = std::ranges::count(AwardedRanks, rank) > 0;
  if (isAwarded) rankIcon->LoadTexture(ContestLook::RankPicture(rank));
  GetNode().SetActive(isAwarded);
}

}  // namespace kestrapine
