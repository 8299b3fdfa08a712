#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Result.h"
#include "game/base/GraphicSetting.h"
#include "game/base/OrderedMap.h"
#include "game/player/MyDioramaData.h"
#include "game/player/PuzzleState.h"

namespace kestrapine {

/// Everything that is kept of a player. Stored saves bind the names and the order of these fields.
struct SaveData {
  static constexpr int Version = 1;

  /// Takes the starting balances from `GameData`.
  SaveData();

  int version = Version;
  DateTime createDate;
  DateTime saveDate = DateTime::Now();
  DateTime lastAttendDate;
  /// In milliseconds.
  double playingTime = 0;
  std::optional<std::string> uid;
  std::optional<std::string> userName;
  /// In the live record these five lag behind `PlayData`'s observable values until the next write.
  int userIcon = 0;
  int level = 1;
  int coins;
  int gems;
  int hints;
  int tutorialProgress = 0;
  int tutorialFlags = 0;
  OrderedMap<int> invenItems;
  /// Special pieces owned, and under "ads_" + key the adverts watched towards one.
  OrderedMap<int> items;
  OrderedMap<int> shopItems;
  /// A diorama is unlocked once it has an entry.
  OrderedMap<PuzzleState> puzzleState;
  OrderedMap<int> achievementProgress;
  std::vector<std::string> completedAchievements;
  OrderedMap<int> statistics;
  /// Adding a slot leaves references to the others good.
  std::deque<MyDioramaData> myDioramas;
  int currentDioramaIndex = 0;
  int rewardContest = 0;
  int submittedContest = 0;
  std::vector<std::string> rewardedReviews;
  bool bgmOn = true;
  bool sfxOn = true;
  GraphicSetting graphicSetting = GraphicSetting::medium;
  bool useNotification = true;
  bool useVibration = true;
  bool reviewed = false;

  /// Fails for a text that is no JSON or holds a value of the wrong kind. Unknown keys are skipped.
  static Result<SaveData> LoadFromString(const std::string& text);
  /// The save text, which is plain ASCII.
  std::string ToJson() const;
  /// Brings the record to the current version, and tells whether that changed it.
  bool Migration();
};

}  // namespace kestrapine
