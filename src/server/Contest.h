#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "server/Path.h"
#include "server/store/Tree.h"

namespace kestrapine::server {

/// Each has contests of its own.
inline constexpr std::array<std::string_view, 9> Languages = {"de", "en", "es", "fr", "ja",
                                                              "ko", "ru", "vi", "zh"};

/// One contest of one language, past, running or yet to come, as a transaction sees it.
class Contest {
 public:
  /// Throws a `Refusal` when the language and number name no contest.
  Contest(Transaction& transaction, const std::string& language, const std::string& number);

  /// The latest contest that has started.
  static Contest Current(Transaction& transaction, const std::string& language);

  /// Starts contest 1 in every language that has none.
  static void StartFirstOnes(Transaction& transaction, Time now);

  /// The current contests whose deadline has passed.
  static std::vector<Contest> Overdue(Transaction& transaction, Time now);

  const std::string& Number() const { return number; }

  /// ROOT/LANG/NO
  Path Under(std::string_view root) const { return {root, language, number}; }
  Path SubmitOf(std::string_view uid) const { return {"submits", uid, language, number}; }

  bool IsCurrent();
  bool IsRunning(Time now);
  /// Throws a `Refusal` unless the contest is running.
  void MustBeRunning(Time now);
  bool HasEntry(const std::string& key);

  /// The player's unused key, or else one that nobody has ever had. Takes the transaction's lock.
  std::string ReserveKey(const std::string& uid);
  /// Spends the player's reserved key. False when they have not reserved this one.
  bool UseKey(const std::string& uid, const std::string& key);
  /// Empty when the key was never given out.
  std::string HolderOf(const std::string& key);

  /// Ranks the entries, rewards their authors and starts the next contest. Needs exclusive access.
  void Close(Time now);

 private:
  std::string Id() const { return language + '/' + number; }
  std::int64_t NextFreeKey();
  void Reward(const std::string& uid, std::int64_t likes, int award, Time now);

  Transaction& transaction;
  Tree tree;
  std::string language;
  std::string number;
};

}  // namespace kestrapine::server
