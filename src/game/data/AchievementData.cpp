/*
 * Derives what an achievement shows and counts from its table row. The type's name is the link
 * between the tables: it leads to the description's text key, the reward icon and the matching
 * statistic. The requirements text is read either as a number or as a list of targets, and the
 * description is filled from whichever applies to the type.
 */
#include "game/data/AchievementData.h"

#include <cctype>
#include <charconv>

#include "game/data/DioramaInfo.h"
#include "game/text/Locale.h"

namespace kestrapine {

namespace {

// "HaveShopItem" becomes "have_shop_item"; the first letter gets no underscore before it.
std::string SnakeCase(std::string_view name) {
  std::string words;
  for (const char letter : name) {
    if (std::isupper(letter) && !words.empty()) words += '_';
    words += std::tolower(letter);
  }
  return words;
}

Locale::Arguments DescriptionArguments(const AchievementData& achievement) {
  switch (achievement.type) {
    case AchievementType::HaveItem: {
      const std::string& itemKey = achievement.requirements;
      // Only the part before the slash names the diorama: "park/bench" looks up "park". A key
      // without a slash is used whole, since substr accepts npos as a length.
      const DioramaInfo* diorama = DioramaInfo::Find(itemKey.substr(0, itemKey.find('/')));
      return {diorama ? diorama->Name() : ""};
    }
    case AchievementType::HaveShopItem:
      return {Locale::Get("shopItem." + achievement.extra)};
    case AchievementType::CollectItems:
      return {};
    default:
      if (achievement.RequiredCount() <= 0) return {};
      return {std::to_string(achievement.RequiredCount())};
  }
}

}  // namespace

std::span<const EnumMember<AchievementType>> MembersOf(AchievementType) {
  using enum AchievementType;
  // These names are used for lookups, not just for display: renaming one changes the text key, the
  // icon and the statistic that are found for its type.
  static constexpr EnumMember<AchievementType> Members[] = {{Level, "Level"},
                                                            {Attend, "Attend"},
                                                            {HaveItem, "HaveItem"},
                                                            {HaveShopItem, "HaveShopItem"},
                                                            {CollectItems, "CollectItems"},
                                                            {SharedCount, "SharedCount"},
                                                            {CompletedDioramas, "CompletedDioramas"},
                                                            {ContestGiveLikes, "ContestGiveLikes"},
                                                            {ContestReceivedLikes, "ContestReceivedLikes"},
                                                            {ContestSubmit, "ContestSubmit"},
                                                            {ContestWin, "ContestWin"},
                                                            {ContestReplies, "ContestReplies"}};
  return Members;
}

std::vector<std::string> AchievementData::RequiredTargets() const {
  // Starts with one target, so empty requirements give a single empty string. Empty lines count as
  // well: "a\nb\n" gives three targets, the last one empty.
  std::vector<std::string> targets(1);
  for (const char letter : requirements) {
    if (letter == '\n') {
      targets.emplace_back();
    } else if (letter != '\r') {
      targets.back() += letter;
    }
  }
  return targets;
}

int AchievementData::RequiredCount() const {
  // More than one line means a list, and its length is the count, even if the lines are numbers.
  if (const int targets = RequiredTargets().size(); targets > 1) return targets;
  int count = 0;
  const char* const last = requirements.data() + requirements.size();
  const auto [end, error] = std::from_chars(requirements.data(), last, count);
  // The whole text has to be a number that fits: "25" gives 25, but "25x", an empty text or an
  // overflow gives 1.
  return error == std::errc() && end == last ? count : 1;
}

std::string AchievementData::GetDesc() const {
  const std::string key = "achievement." + SnakeCase(Enums::Name(type)) + ".desc";
  return Locale::GetFilled(Locale::currentLanguage, key, DescriptionArguments(*this));
}

std::shared_ptr<Texture> AchievementData::GetRewardIcon() const {
  return RewardIcon().Load();
}

SpriteAsset AchievementData::RewardIcon() const {
  const auto icon = IconDict.find(std::string(Enums::Name(type)));
  // The end iterator must not be dereferenced, so a type without an icon gets an empty asset.
  return icon == IconDict.end() ? SpriteAsset{} : icon->second;
}

Statistics AchievementData::Achieve2Stat() const {
  return Enums::ParseIgnoringCase<Statistics>(Enums::Name(type)).value_or(Statistics::Nothing);
}

}  // namespace kestrapine
