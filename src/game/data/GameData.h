#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/base/ScriptableSingleton.h"
#include "game/data/AchievementData.h"
#include "game/data/DioramaInfo.h"
#include "game/data/DioramaItemInfo.h"
#include "game/data/ItemGradeInfoData.h"
#include "game/data/ProfileIconInfo.h"
#include "game/data/ReplaceItemData.h"
#include "game/data/ScriptableObjectSpriteList.h"
#include "game/data/ShopItemData.h"

namespace kestrapine {

/// The game's settings: starting values, limits, icons and the rows of every table.
class GameData : public ScriptableSingleton<GameData> {
 public:
  /// On the back end's host.
  static constexpr const char* NoticeURL = "/notice.json";

  static constexpr const char* ConfigShowAdPerCount = "show_ad_per_count";
  static constexpr const char* ConfigUseInterstialAdsToPuzzle = "use_interstitial_ads_to_puzzle";

  /// For each level, the free dioramas whose completion raises the player from it.
  static inline std::map<int, std::vector<std::string>> DioramaLevels;
  /// Whether the fetch brought values that were not active before.
  static inline bool IsRemoteConfigFetched = false;

  std::string PrivacyURL = "https://kestrapine.example/privacy";
  std::string TermsOfserviceURL = "https://kestrapine.example/terms";
  std::string SocialPageURL = "https://kestrapine.example/community";
  /// What Korean players get in place of the social page.
  std::string CommunityPageURL = "https://kestrapine.example/ko/community";
  std::string StoreHost = "https://store.kestrapine.example";
  std::string BugMailTo = "support@kestrapine.example";

  int DefaultCoins = 0;
  int DefaultGems = 0;
  int DefaultHints = 1;
  /// The pass phrase of exported saves. It comes from the asset, and every copy of the game needs the same.
  std::string secretKey;
  int ShowEventBeforeDays = 30;
  int MinNameLength = 2;
  std::vector<int> RemindDays{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  std::string NotificationTimeLunch = "12:30:00";
  std::string NotificationTimeEvening = "19:30:00";
  int maxMyDioramaItems = 100;
  std::vector<std::string> defaultMyDioramaItems;
  int addSlotCostGem = 100;
  int ContestEntriesPerPage = 10;
  int ContestRankResults = 30;
  /// The reward boxes that the contest's reward popup lists.
  std::vector<std::string> ContestRewards;
  bool isShopMenuLocked = true;
  bool isContestMenuLocked = true;
  /// Only debug builds heed it.
  bool useTestUser = false;
  std::string testUserID;

  std::vector<SpriteAsset> DifficultyIcons;
  std::vector<SpriteAsset> categoryIcons;
  ScriptableObjectSpriteList subcategoryIcons;
  SpriteAsset GemIcon;
  std::vector<SpriteAsset> profileIcons;

  std::vector<DioramaInfo> dioramaInfoList;
  std::vector<DioramaItemInfo> itemInfoList;
  std::vector<ReplaceItemData> replaceItemDataList;
  std::vector<ItemGradeInfoData> gradeInfoList;
  std::vector<RewardBoxData> rewardBoxList;
  std::vector<ShopItemData> shopItemList;
  std::vector<AchievementData> achievements;
  std::vector<ProfileIconInfo> profileIconInfoList;

  std::string FirstTutorialPuzzle = "0055_VacationHomeWork";
  /// Filled by `Initialize`.
  std::map<Category, SpriteAsset> categoryIconTable;

  bool useRemoteConfig = true;
  int defaultConfigShowAdPerCount = 2000;
  bool defaultConfigUseInterstialAdsToPuzzle = false;

  void Read(const nlohmann::ordered_json& json);
  /// Throws unless the category icons are named after different categories.
  void Initialize();

  /// `onLoad` is not called when the fetch fails.
  void LoadRemoteConfig(Callback<> onLoad);
  /// Until the fetch has succeeded or failed.
  bool IsFetchingRemoteConfig() const { return isFetching; }
  /// As an int or a bool. A remote value that is neither gives the local default.
  template <class T>
  T GetConfigValue(const std::string& key) const;
  static int ShowAdPerCount();
  static bool UseInterstitialAdsToPuzzle();

  /// The index may come from another player: an unknown one gives the first icon.
  static std::shared_ptr<Texture> GetProfileIcon(int index);
  /// The game's page in the store.
  static std::string ReviewURL();

 private:
  std::map<std::string, std::string> defaultConfig;
  Object fetchOwner;
  bool isFetching = false;
};

}  // namespace kestrapine
