/*
 * Chooses the title, icon and reward box of a gift from its type, which also decides what the two
 * arguments mean.
 */
#include "game/online/GiftBoxData.h"

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "game/text/Locale.h"

namespace kestrapine {
namespace {

std::shared_ptr<Texture> FindIcon(const std::string& name) {
  return Resources::Find<Texture>("Image/UI/Icon/Shop/" + name);
}

}  // namespace

std::string GiftBoxData::Title() const {
  if (type == ContestID) return Locale::Get("gift." + type, arg1);
  if (type == "special" && !arg2.empty()) return arg2;
  return Locale::Get("gift." + type);
}

std::shared_ptr<Texture> GiftBoxData::Icon() const {
  // Only ranks 1 to 3 look for a medal. Rank 2 tries "contestRankReward_2", then "contest", then
  // "luckyBox_common"; rank 5 starts at "contest".
  const bool isMedal = type == ContestID && (arg2 == "1" || arg2 == "2" || arg2 == "3");
  if (auto medal = isMedal ? FindIcon(GetRewardBoxId()) : nullptr) return medal;
  if (auto icon = FindIcon(type)) return icon;
  return FindIcon("luckyBox_common");
}

std::string GiftBoxData::GetRewardBoxId() const {
  return type == ContestID ? "contestRankReward_" + arg2 : arg1;
}

}  // namespace kestrapine
