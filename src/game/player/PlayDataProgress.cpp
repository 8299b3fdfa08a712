// Puzzles, levels, tutorials, achievements, the player's dioramas and identity.

#include <algorithm>
#include <map>

#include "game/base/Narrow.h"
#include "game/data/GameData.h"
#include "game/player/ImageUtility.h"
#include "game/player/PlayData.h"
#include "game/services/AnalyticsManager.h"

namespace kestrapine {

namespace {

// `InitDefaultItems` may also grant the player a light, so making a slot can change the inventory.
MyDioramaData NewDiorama() {
  MyDioramaData diorama;
  diorama.InitDefaultItems();
  return diorama;
}

/// Tells whether the field changed.
template <class Field, class Value>
bool Change(Field& field, const Value& value) {
  // An equal value does not mark the state dirty. An optional that is not set differs from every
  // value, so even an empty name counts as a change the first time.
  if (field == value) return false;
  field = value;
  PlayData::SetDirty();
  return true;
}

}  // namespace

void PlayData::SetState(const std::string& id, int progress, std::optional<std::string> value) {
  // Creates the entry where it is missing, and an entry is what makes a diorama unlocked.
  PuzzleState& puzzle = Data().puzzleState[id];
  puzzle.progress = progress;
  // The progress must be set first, because `IsComplete` reads it. At 99 the layout text is kept;
  // at 100 it is replaced by an empty one.
  puzzle.state = puzzle.IsComplete() ? "" : std::move(value);
  SetDirty();
}

std::optional<PuzzleState> PlayData::GetState(const std::string& id) {
  const PuzzleState* puzzle = Data().puzzleState.Find(id);
  // Gives a copy, so changing it does not change the record; that takes `SetState`.
  return puzzle ? std::optional(*puzzle) : std::nullopt;
}

void PlayData::RemoveState(const std::string& id) {
  // Without its entry the diorama is locked again, not just unstarted.
  Data().puzzleState.Remove(id);
  SetDirty();
}

bool PlayData::IsUnlockedDiorama(const std::string& id) {
  return Data().puzzleState.Contains(id);
}

bool PlayData::IsCompleteDiorama(const std::string& id) {
  const PuzzleState* puzzle = Data().puzzleState.Find(id);
  return puzzle && puzzle->IsComplete();
}

int PlayData::GetCompleteCount() {
  const OrderedMap<PuzzleState>& puzzles = Data().puzzleState;
  return std::count_if(puzzles.begin(), puzzles.end(),
                       [](const auto& entry) { return entry.second.IsComplete(); });
}

bool PlayData::UnlockDioramaByGem(const DioramaInfo& info) {
  if (IsUnlockedDiorama(info.ID)) return false;
  // A price of 0 would unlock for nothing, and a negative one would add gems, so both are refused.
  if (info.unlockPrice <= 0) {
    Log::Error("Unlock diorama cost is {}", info.unlockPrice);
    return false;
  }
  AddGem(-info.unlockPrice);
  AnalyticsManager::LogGemsSpent(info.ID, info.unlockPrice);
  // This is the unlocking itself: an entry with progress 0 and no layout yet.
  SetState(info.ID, 0, std::nullopt);
  AnalyticsManager::LogEvent("diorama_unlock", "id", info.ID);
  AnalyticsManager::LogEventCustom("i_diorama_unlock", {{"diorama_name", info.ID}});
  return true;
}

float PlayData::GetLevelProgress(int level) {
  const auto listed = GameData::DioramaLevels.find(level);
  // A level that is not listed reads as 0, so `CheckLevel` fails and the player cannot rise from
  // it.
  if (listed == GameData::DioramaLevels.end()) return 0;
  const std::vector<std::string>& ids = listed->second;
  // The cast makes this a division of fractions: 3 complete out of 4 give 0.75, where whole
  // numbers would give 0.
  return static_cast<float>(std::count_if(ids.begin(), ids.end(), IsCompleteDiorama)) / ids.size();
}

void PlayData::LevelUpIf(int level) {
  if (!CheckLevel(level)) return;
  SetDirty();
  // Raises the present level and does not derive it from the argument, so a second call for the
  // same complete level raises it again.
  Level.Set(SaturatingSum(Level.Get(), 1));
  if (!Data().reviewed) ShowReviewPopup = true;
}

bool PlayData::IsTutorialComplete(TutorialProgress progress) {
  // The steps are compared by number, so reaching a later one completes all those before it.
  return Data().tutorialProgress >= static_cast<int>(progress);
}

void PlayData::SetTutorialComplete(TutorialProgress progress) {
  Log::Info("SetTutorialComplete: {}", Enums::Name(progress));
  if (!IsTutorialComplete(progress)) SetTutorial(progress);
}

void PlayData::SetTutorial(TutorialProgress progress) {
  Log::Info("SetTutorial: {}", Enums::Name(progress));
  // Sets the step as given, so unlike `SetTutorialComplete` this can also move the player back.
  Data().tutorialProgress = static_cast<int>(progress);
  SetDirty();
}

bool PlayData::CheckAttendance() {
  const DateTime today = DateTime::Now().Date();
  // Compares with "earlier than" and not "different from", so turning the clock back a day earns
  // no second attendance. `Change` then stores today and gives true.
  return Data().lastAttendDate < today && Change(Data().lastAttendDate, today);
}

int PlayData::GetAchievementProgress(const std::string& id) {
  const AchievementData* achievement = AchievementData::Find(id);
  if (!achievement) Log::Error("IsCompleteAchievement: no data!");
  return achievement && achievement->type == AchievementType::Level ? GetStats(achievement->Achieve2Stat())
                                                                    : 0;
}

bool PlayData::IsCompletedAchievement(const std::string& id) {
  const AchievementData* achievement = AchievementData::Find(id);
  if (!achievement) Log::Warning("IsCompletedAchievement is null: {}", id);
  return achievement && achievement->Achieve2Stat() == Statistics::Level &&
         achievement->RequiredCount() <= CurrentLevel();
}

bool PlayData::IsLockedProfileIcon(int index) {
  const ProfileIconInfo* row = ProfileIconInfo::Find(std::to_string(index));
  // An icon without a row is locked, while a row that names no achievement is open to everyone.
  if (!row) return true;
  return !row->requiredAchievement.empty() && !IsCompletedAchievement(row->requiredAchievement);
}

bool PlayData::HasMyDiorama(int index) {
  return index >= 0 && index < std::ssize(GetMyDioramas());
}

MyDioramaData& PlayData::GetMyDiorama(int index) {
  while (index >= std::ssize(GetMyDioramas())) AddMyDiorama(NewDiorama());
  // With one slot and index 3, the loop has added slots 1, 2 and 3. A negative index skips the
  // loop, and `at` throws for it.
  return GetMyDioramas().at(index);
}

void PlayData::AddMyDiorama(MyDioramaData data) {
  GetMyDioramas().push_back(std::move(data));
  SetDirty();
}

int PlayData::CurrentMyDioramaIndex() {
  // Only the answer falls back to 0; the stored index is left alone.
  return HasMyDiorama(Data().currentDioramaIndex) ? Data().currentDioramaIndex : 0;
}

void PlayData::UnlockMyDioramaSlot(const Callback<int>& onSuccess, const OnError& onError) {
  const int price = GameData::Instance().addSlotCostGem;
  if (!HaveGem(price)) return onError("no_gem");
  AddGem(-price);
  AddMyDiorama(NewDiorama());
  // The new slot is the last one: with two slots before, the callback gets 2.
  onSuccess(GetMyDioramas().size() - 1);
}

void PlayData::InitMyDioramaTutorial() {
  if (!HasMyDiorama(0)) {
    AddMyDiorama(NewDiorama());
  } else {
    // Starting over undoes what was placed: the items go back to the inventory, less those of the fresh
    // slot, which come out of it where they are owned. So nothing is lost or gained by leaving midway.
    MyDioramaData fresh = NewDiorama();
    // The balance for each key. With three A placed and a fresh slot of one A and one B, A comes
    // to 2, which go back to the inventory, and B to -1, which is taken out of it.
    std::map<std::string, int> returned;
    for (const MyDioramaItemData& item : GetMyDiorama(0).items) ++returned[item.key];
    for (const MyDioramaItemData& item : fresh.items) --returned[item.key];
    for (const auto& [key, count] : returned) {
      if (count > 0) AddInvenItem(key, count);
      // `RemoveInvenItem` refuses when too few are owned, so no more is asked of it than there is.
      if (count < 0 && HasInvenItem(key)) RemoveInvenItem(key, std::min(-count, GetInvenItemCount(key)));
    }
    // Only now may the old slot go, since its items had to be counted first.
    GetMyDiorama(0) = std::move(fresh);
    SetDirty();
    // It showed what was undone; the fresh slot's is taken when it is wanted.
    ImageUtility::Remove(ImageUtility::GetPath(ImageUtility::SlotThumbnailName(0)));
  }
  // Needs no dirty mark of its own, as both branches above have set one.
  SetCurrentMyDioramaIndex(0);
  // Asked last, because the returned items may already have included the box.
  if (!HasInvenItem(TutorialConstants::BasicBox)) AddInvenItem(TutorialConstants::BasicBox, 1);
}

void PlayData::SetUserID(const std::string& id) {
  Change(Data().uid, id);
}

bool PlayData::SetUserName(const std::string& userName) {
  return Change(Data().userName, userName);
}

bool PlayData::SetUserIcon(int index) {
  if (!Change(Data().userIcon, index)) return false;
  // Without this the next `ToJson` would copy the old icon from the observable value back into the
  // record.
  UserIcon.Set(index);
  return true;
}

bool PlayData::CheckSubmitReward(int contest) {
  return Change(Data().submittedContest, contest);
}

}  // namespace kestrapine
