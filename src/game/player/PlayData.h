#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Observable.h"
#include "game/data/Statistics.h"
#include "game/player/SaveData.h"
#include "game/player/TutorialProgress.h"

namespace kestrapine {

struct DioramaInfo;
struct DioramaItemData;
struct RewardBoxData;
struct ShopItemData;

/// What the player should hear about the save.
enum class SaveProblem {
  /// The stored save was damaged: it has been kept aside, and a new one begun.
  Unreadable,
  /// The earlier save is intact, but what has happened since is not stored.
  WriteFailed,
};

/// The player's state and everything that changes it. A change only marks the state dirty, unless its
/// comment says that it saves. An operation that reports an error code has changed nothing.
class PlayData {
 public:
  using OnError = Callback<const std::string&>;

  static constexpr const char* SaveFileName = "savedata";

  static inline Observable<int> Level{1};
  static inline Observable<int> Coins{0};
  static inline Observable<int> Gems{0};
  static inline Observable<int> Hints{0};
  static inline Observable<int> UserIcon{0};

  static inline bool IsDirty = false;
  /// What the puzzle scene opens.
  static inline std::string SelectedDioramaID;
  static inline bool ShowReviewPopup = false;
  /// The contest results have opened the player's own awarded entry.
  static inline bool IsAwarded = false;
  /// When the switch to the puzzle began, by `Time::UnscaledNow`.
  static inline double time = 0;

  /// Another record has become the live one; references into the old one have ended.
  static inline Signal<> replaced;
  /// There is something for `TakeProblem` to give.
  static inline Signal<> problemArose;

  // Loading and saving

  /// The live record; a default one before `Load`.
  static kestrapine::SaveData& Data();
  static bool IsLoaded();
  static TimeSpan TotalPlayingTime();

  static void Load();
  /// Writes at once. When that fails the state stays dirty.
  static Result<> SaveData();
  /// Writes only when the state is dirty.
  static void AutoSave();
  static void SetDirty() { IsDirty = true; }
  /// The store holds nothing back, so this is `SaveData`.
  static Result<> SaveToDisk() { return SaveData(); }
  /// Gives each problem once. A run of failed writes is one problem.
  static std::optional<SaveProblem> TakeProblem();

  /// The save text of the present state.
  static std::string ToJson();
  static std::string ToBytes() { return ToJson(); }
  /// Makes another save the live one, without writing it. Bad bytes leave everything as it was.
  static Result<> LoadFromBytes(const std::string& bytes);
  /// Reads a save only to look at it.
  static Result<kestrapine::SaveData> LoadDataFromBytes(const std::string& bytes);
  /// Starts a new record, which carries on the playing time, and saves.
  static void ResetSaveFile();
  static void Clear();

  // Gems and hints

  /// A negative amount spends, whatever the balance.
  static void AddGem(int amount);
  static bool HaveGem(int amount) { return Gems.Get() >= amount; }
  /// Tops the hints up to the daily number.
  static void RefillHint();

  // Inventory

  static int GetInvenItemCount(const std::string& key);
  static bool HasInvenItem(const std::string& key, int count = 1) { return GetInvenItemCount(key) >= count; }
  static void AddInvenItem(const std::string& key, int count);
  /// False when fewer are owned.
  static bool RemoveInvenItem(const std::string& key, int count);
  /// Whether the item store offers the item.
  static bool IsCompletedColoringItem(const DioramaItemData& itemData);
  static void AddCompleteRewards(const std::string& dioramaID);
  /// Fails with "no_gem".
  static void PurchaseItem(const DioramaItemData& data, int count, const Callback<>& onSuccess,
                           const OnError& onFail);

  // Special pieces

  static int GetItemCount(const std::string& key);
  static void AddItemCount(const std::string& key, int count);
  static void RemoveItem(const std::string& key);
  /// The counter of the adverts watched for a piece.
  static std::string WatchedAdsKey(const std::string& key) { return "ads_" + key; }
  static int GetNeedMoreWatchAdCount(const std::string& key, int requiredCount);

  // Rewards and the shop

  static void AddReward(const RewardBoxData& reward, const std::string& reason);
  /// Saves. Fails with "limit_reached", or with "no_reward" when the row's box is missing.
  static void BuyShopItem(const ShopItemData& data, const Callback<const RewardBoxData&>& onSuccess,
                          const OnError& onFail);
  static bool IsShopItemLimitReached(const ShopItemData& data);

  // Puzzles and levels

  static void SetState(const std::string& id, int progress, std::optional<std::string> value);
  /// Nothing for a diorama that is still locked.
  static std::optional<PuzzleState> GetState(const std::string& id);
  static void RemoveState(const std::string& id);
  static bool IsUnlockedDiorama(const std::string& id);
  static bool IsCompleteDiorama(const std::string& id);
  static int GetCompleteCount();
  /// The caller checks the balance. False for a diorama that is free or already unlocked.
  static bool UnlockDioramaByGem(const DioramaInfo& info);

  static int CurrentLevel() { return Level.Get(); }
  /// The share of the level's free dioramas that is complete.
  static float GetLevelProgress(int level);
  static bool CheckLevel(int level) { return GetLevelProgress(level) >= 1; }
  /// Raises the player by one when that level is complete.
  static void LevelUpIf(int level);

  // Tutorials and attendance

  static bool IsTutorialComplete(TutorialProgress progress);
  /// Never lowers the step.
  static void SetTutorialComplete(TutorialProgress progress);
  static void SetTutorial(TutorialProgress progress);
  /// True once in each local calendar day.
  static bool CheckAttendance();

  // Statistics and achievements

  /// In any letter case; `Nothing` for an unknown name.
  static Statistics StringToStat(std::string_view value);
  static int GetStats(Statistics key);
  static void IncreaseStats(Statistics key, int value);
  /// Whether the value changed.
  static bool SetStats(Statistics key, int value);
  static int GetAchievementProgress(const std::string& id);
  static bool IsCompletedAchievement(const std::string& id);
  static bool IsLockedProfileIcon(int index);

  // The player's dioramas

  static std::deque<MyDioramaData>& GetMyDioramas() { return Data().myDioramas; }
  static bool HasMyDiorama(int index);
  /// Makes the slots up to that one where they are missing. Throws for a negative index.
  static MyDioramaData& GetMyDiorama(int index);
  static void AddMyDiorama(MyDioramaData data);
  /// The slot on show; 0 where the save names one that does not exist.
  static int CurrentMyDioramaIndex();
  /// Does not mark the state dirty.
  static void SetCurrentMyDioramaIndex(int index) { Data().currentDioramaIndex = index; }
  /// Gives the new slot's index, or fails with "no_gem".
  static void UnlockMyDioramaSlot(const Callback<int>& onSuccess, const OnError& onError);
  /// Starts slot 0 afresh, and makes sure that the player owns the tutorial's box. What slot 0 held goes back
  /// to the inventory, so that owned and placed counts come to the same as before.
  static void InitMyDioramaTutorial();

  // Identity and contests

  /// These two are empty until they are set.
  static std::string UID() { return Data().uid.value_or(""); }
  static std::string UserName() { return Data().userName.value_or(""); }
  static void SetUserID(const std::string& id);
  /// These two tell whether anything changed.
  static bool SetUserName(const std::string& userName);
  static bool SetUserIcon(int index);
  /// True the first time that it is asked about a contest.
  static bool CheckSubmitReward(int contest);

 private:
  static kestrapine::SaveData LoadFromDisk();
  static void MakeLive(kestrapine::SaveData record);
};

}  // namespace kestrapine
