#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "game/base/PersistentSingleton.h"
#include "game/online/Cause.h"
#include "game/online/ContestEntryData.h"
#include "game/online/ContestInfoData.h"
#include "game/online/ContestRankData.h"
#include "game/online/GiftBoxData.h"
#include "game/online/LogEvent.h"
#include "game/online/UserInfo.h"

namespace kestrapine {

namespace platform {
class Credential;
}

/// Whether it succeeded, and if not, why.
using OnSignIn = Callback<bool, const Cause&>;

/// The front of the back end's sign-in and database.
///
/// An operation answers exactly once: through its result callback, or through `onFailure` when a request
/// is refused, cannot be made or takes over 10 s; never before the call has returned. Nothing is retried. It
/// runs to its end even when the owner of its callbacks has gone. Contests are those of the language at the
/// time of the call.
class DBManager : public PersistentSingleton<DBManager> {
 public:
  using OnFailure = Callback<const Failure&>;
  using Rows = std::vector<ContestRankData>;

  static constexpr char VersionIdChar = 'c';
  /// What a player without a name is called on the development host.
  static constexpr const char* DeveloperName = "[DEV] tarvo";

  /// How the development host signs in; `GameServiceManager` sets it.
  static inline Callback<OnSignIn> editorSignIn;

  /// As last read.
  std::optional<ContestInfoData> infoData;
  Rows awardEntries;
  UserInfo userInfo;

  // Set-up and sign-in

  /// Takes up the session of an earlier run. There is nothing to wait for, so it is done when it returns.
  void Initialize(const Callback<>& onComplete = {});

  static bool IsAuthenticated();
  /// The test user of a debug build, else the signed-in player, else the save's id, which may be empty.
  static std::string UserID();
  static std::string Lang();

  /// Answers at once when the player is signed in already.
  void SignIn(OnSignIn onResult);
  void SignInWithEmailAndPassword(const std::string& email, const std::string& password, OnSignIn onComplete);
  void CreateUserWithEmailAndPassword(const std::string& email, const std::string& password,
                                      OnSignIn onComplete);

  /// These two, like all that take no callback, only log a failure.
  void UpdateUserName(const std::string& userName);
  void UpdateUserIcon(int index);

  // Contests

  /// For a signed-in player it also brings the contest statistics in the save up to date.
  void GetContestInfo(Callback<const ContestInfoData&> onResult, OnFailure onFailure);
  /// Up to `count` entries from that key on, in key order, numbered from 0.
  void GetEntries(int contestNo, int startIndex, int count, Callback<const Rows&> onResult,
                  OnFailure onFailure);
  /// The largest key plus one; withdrawn entries leave gaps below it.
  void GetEntryCount(int contestNo, Callback<int> onResult, OnFailure onFailure);
  /// The awarded among the best `count`, best first. Answers at once from `awardEntries` when they are this
  /// contest's and the schedule has not been read since.
  void GetAwardRanks(int contestNo, int count, Callback<const Rows&> onResult, OnFailure onFailure);
  /// Gives nothing for an entry that does not exist.
  void GetContestEntry(int contestNo, const std::string& entryKey,
                       Callback<const std::optional<ContestEntryData>&> onResult, OnFailure onFailure);

  /// Whether the back end has refused a heart or a comment in this contest of the language as too late. No
  /// clock of this device can open it again.
  bool IsKnownClosed(int contestNo) const;
  void Like(int contestNo, const std::string& entryKey, Callback<> onResult, OnFailure onFailure);
  /// Whether the back end holds the player's like of an entry, and the entry's likes: what a like that had no
  /// answer came to.
  void GetLike(int contestNo, const std::string& entryKey, Callback<bool, int> onResult, OnFailure onFailure);
  /// Answers with the key that the back end gave the comment, which places it after every earlier one.
  void AddComment(int contestNo, const std::string& entryKey, const CommentData& commentData,
                  Callback<const std::string&> onResult, OnFailure onFailure);
  void RemoveComment(int contestNo, const std::string& entryKey, const std::string& commentKey,
                     Callback<> onResult, OnFailure onFailure);
  /// The comments that the back end holds for an entry, in the order that they arrived; none for an entry
  /// that does not exist. So a comment that had no answer shows what it came to.
  void GetComments(int contestNo, const std::string& entryKey,
                   Callback<const std::vector<CommentData>&> onResult, OnFailure onFailure);

  /// Answers with the entry's key once all of it is stored. `onKey` learns the key before the entry is sent,
  /// since an entry can arrive though its answer does not.
  void SubmitMyDiorama(const ContestEntryData& entryData, Callback<const std::string&> onSubmitted,
                       OnFailure onFailure, Callback<const std::string&> onKey = {});
  /// Removes all of the entry or none of it. The picture is the caller's to delete.
  void CancelSubmit(int contestNo, const std::string& entryKey, Callback<> onComplete, OnFailure onFailure);

  // Exports, gifts and the server's log

  /// `VersionIdChar` and digits from the clock.
  static std::string GenerateCode(int length);
  /// Answers with whether the save is stored, and under which code: another one when this was taken.
  void ExportSaveData(const std::string& code, Callback<bool, const std::string&> onResult);
  /// Gives the enciphered save, or nothing when the code has none.
  void ImportSaveData(const std::string& code, Callback<const std::optional<std::string>&> onResult,
                      OnFailure onFailure);

  /// A player who is not signed in has none.
  void GetGifts(Callback<const std::vector<GiftBoxData>&> onResult, OnFailure onFailure);
  void ReceiveGift(const std::string& giftID, Callback<> onStamped = {});
  void LogEvent(kestrapine::LogEvent event, const std::vector<std::string>& parameters = {});

 private:
  /// A contest of one language.
  struct Contest {
    std::string lang;
    int number = 0;

    /// The path ROOT/LANG/NO, and the keys below it.
    std::vector<std::string> Node(std::string root, std::vector<std::string> below = {}) const;
    std::vector<std::string> SubmitOf(std::string userID) const;
    bool operator==(const Contest&) const = default;
  };

  /// Ends the operation that it is thrown in.
  struct Failed {
    Failure failure;
  };

  template <class T>
  static T Checked(const Result<T>& result) {
    if (!result) throw Failed{result.Error()};
    return *result;
  }

  /// Remembers a contest that the back end calls closed, then reports the failure.
  OnFailure NotingClose(const Contest& contest, OnFailure onFailure);
  /// Runs an operation, and reports it if it fails.
  void Run(const char* name, Routine operation, OnFailure onFailure);
  static Routine Guard(const char* name, Routine operation, OnFailure onFailure);
  static Routine AwaitWrite(Task<> write, Callback<> onResult);

  void AuthStateChanged();
  Routine SignInThroughGameService(OnSignIn onResult);
  /// `asked` tells a password from an auth code, since a refusal of each means another thing.
  Routine SignInWithCredentialAsync(platform::Credential credential, Cause::Asked asked, OnSignIn onComplete);

  static Rows GetRankList(const platform::Snapshot& snapshot, const Contest& contest);
  static Rows GetAwardList(const platform::Snapshot& snapshot, const Contest& contest);
  Routine ReadContestInfo(Callback<const ContestInfoData&> onResult);
  void TakeStatistics(const platform::Snapshot& stats);
  static Routine ReadOwnEntry(Contest contest, std::string& key, ContestEntryInfo& summary);
  static Routine ReadEntries(Contest contest, int startIndex, int count, Callback<const Rows&> onResult);
  static Routine ReadEntryCount(Contest contest, Callback<int> onResult);
  Routine ReadAwardRanks(Contest contest, int count, Callback<const Rows&> onResult);
  static Routine ReadEntry(Contest contest, std::string entryKey,
                           Callback<const std::optional<ContestEntryData>&> onResult);
  static Routine ReadLike(Contest contest, std::string entryKey, Callback<bool, int> onResult);
  static Routine ReadComments(Contest contest, std::string entryKey,
                              Callback<const std::vector<CommentData>&> onResult);
  Routine Submit(Contest contest, ContestEntryData entry, Callback<const std::string&> onSubmitted,
                 Callback<const std::string&> onKey);
  Routine PostComment(Contest contest, std::string entryKey, CommentData comment,
                      Callback<const std::string&> onResult);

  /// The back end signs comments and entries with the player's profile name there. So, unless it is known to
  /// hold the save's name already, this writes it first.
  Routine KeepNameOnServer();
  Routine WriteUserName(std::string userName);

  static Routine Export(std::string code, Callback<bool, const std::string&> onResult);
  static Routine Import(std::string code, Callback<const std::optional<std::string>&> onResult);
  static Routine ReadGifts(Callback<const std::vector<GiftBoxData>&> onResult);

  bool initialized = false;
  /// The profile name that the back end was last told, and whose it is.
  std::string nameOnServer;
  std::string nameOwner;
  /// Whose ranking `awardEntries` is.
  Contest awardContest;
  std::vector<Contest> closedContests;
};

}  // namespace kestrapine
