/*
 * Reads and writes contests, entries, likes and comments. Most public methods fix the language and
 * number as a `Contest` at the call and pass a private routine to `Run`; the routine checks what
 * it awaits and calls the result callback last, while a failure leaves it by `Failed`. An entry is
 * spread over four roots: `meta` has its summary, `entries` its layout and comments, `likes` a
 * flag for each player who likes it, and `submits` leads from a player to the entry's key.
 * `infoData`, `awardEntries` and `closedContests` keep what earlier answers taught. Since routines
 * outlive the call, they hold copies of their arguments, `ReadOwnEntry` excepted.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "game/online/DBManager.h"
#include "game/player/PlayData.h"
#include "platform/backend/Database.h"
#include "server/Path.h"

namespace kestrapine {
namespace {

using platform::Database;
using platform::DatabasePath;
using platform::Snapshot;

// Numbers by position, so it has to run again after rows are removed or reordered.
void NumberInOrder(DBManager::Rows& rows) {
  int index = 0;
  for (ContestRankData& row : rows) row.index = index++;
}

}  // namespace

// For contest 12 in "en", `Node("meta", {"7"})` gives meta/en/12/7. `below` is a copy, so the
// three leading keys can be inserted into it directly.
DatabasePath DBManager::Contest::Node(std::string root, DatabasePath below) const {
  below.insert(below.begin(), {std::move(root), lang, std::to_string(number)});
  return below;
}

// Here the player comes before the language and number, unlike in `Node`. The value stored there
// is the key of the player's entry.
DatabasePath DBManager::Contest::SubmitOf(std::string userID) const {
  return {"submits", std::move(userID), lang, std::to_string(number)};
}

void DBManager::GetContestInfo(Callback<const ContestInfoData&> onResult, OnFailure onFailure) {
  if (Application::IsDebug()) Log::Info("DB.GetContestInfo() ... {}", UserID());
  Run("GetContestInfo", ReadContestInfo(onResult), onFailure);
}

Routine DBManager::ReadContestInfo(Callback<const ContestInfoData&> onResult) {
  // Read once, so that the schedule and the player's entries belong to one language even if it
  // changes during the waits.
  const std::string lang = Lang();
  const Task<Snapshot> schedule = Database::Get({"info", lang});
  ContestInfoData info = Checked(ContestInfoData::Create(Checked(co_await schedule)));
  // Cleared only once a valid schedule has arrived: if that read fails, the ranking already held
  // stays usable.
  awardEntries.clear();

  if (IsAuthenticated()) {
    const Task<Snapshot> stats = Database::Get({"users", UserID(), "stats"});
    TakeStatistics(Checked(co_await stats));
    Log::Warning("startContest: {}", info.current);
    const Contest running{lang, info.CurrentContest()};
    const Contest previous{lang, info.LastContest()};
    co_await ReadOwnEntry(running, info.submitEntryKey, info.submitEntryInfo);
    // When contest 1 is running, the previous number is 0 and there is nothing to look up.
    if (previous.number > 0) co_await ReadOwnEntry(previous, info.lastEntryKey, info.lastEntryInfo);
    if (info.HasSubmitted()) Log::Warning("infoData.submitEntryKey: {}", info.submitEntryKey);
    if (info.HasLastSubmitted()) Log::Warning("infoData.lastEntryKey: {}", info.lastEntryKey);
  }
  // Stored after the last read, so a failure on the way leaves the earlier `infoData` whole rather
  // than half replaced.
  infoData = info;
  onResult(info);
}

void DBManager::TakeStatistics(const Snapshot& stats) {
  // Starts afresh from the save, so that figures of a user signed in before do not linger when
  // this one has no statistics.
  userInfo = {.key = UserID(), .name = PlayData::UserName(), .userIcon = PlayData::UserIcon.Get()};
  if (!stats.Exists()) return;
  userInfo.Load(stats);
  // Two separate calls, because joining them with `||` would skip the second whenever the first
  // reports a change. The wins add up the top three places: 1 first, 0 second and 2 third make 3.
  // The save is written only if either figure changed.
  const bool likesChanged = PlayData::SetStats(Statistics::ContestReceivedLikes, userInfo.likes);
  const bool winsChanged =
      PlayData::SetStats(Statistics::ContestWin, userInfo.rank1 + userInfo.rank2 + userInfo.rank3);
  if (likesChanged || winsChanged) PlayData::SaveData();
}

/// The references are into the routine that awaits this one.
Routine DBManager::ReadOwnEntry(Contest contest, std::string& key, ContestEntryInfo& summary) {
  const Task<Snapshot> readKey = Database::Get(contest.SubmitOf(UserID()));
  const Snapshot submit = Checked(co_await readKey);
  // Leaves `key` empty, which `HasSubmitted` and `HasLastSubmitted` take to mean no entry.
  if (!submit.Exists()) co_return;
  if (!submit.IsText()) throw Failed{{"the key of the player's entry is not a text"}};
  key = submit.Text();
  const Task<Snapshot> readSummary = Database::Get(contest.Node("meta", {key}));
  summary.Load(Checked(co_await readSummary));
}

DBManager::Rows DBManager::GetRankList(const Snapshot& snapshot, const Contest& contest) {
  Rows rows;
  for (const Snapshot& summary : snapshot.Children()) {
    ContestRankData& row = rows.emplace_back(ContestRankData::Create(summary));
    row.contestNo = contest.number;
    row.lang = contest.lang;
  }
  NumberInOrder(rows);
  return rows;
}

// The query gives the highest scores last, hence the reversal. Ranks 0, 3, 2, 1 lose the 0 and
// become 1, 2, 3, and the second numbering gives them 0, 1, 2 in place of the positions set by
// `GetRankList`.
DBManager::Rows DBManager::GetAwardList(const Snapshot& snapshot, const Contest& contest) {
  Rows rows = GetRankList(snapshot, contest);
  std::erase_if(rows, [](const ContestRankData& row) { return row.rank == 0; });
  std::ranges::reverse(rows);
  NumberInOrder(rows);
  return rows;
}

void DBManager::GetEntries(int contestNo, int startIndex, int count, Callback<const Rows&> onResult,
                           OnFailure onFailure) {
  Run("GetEntries", ReadEntries({Lang(), contestNo}, startIndex, count, onResult), onFailure);
}

Routine DBManager::ReadEntries(Contest contest, int startIndex, int count, Callback<const Rows&> onResult) {
  // `startIndex` is a key, not a position. If keys 20 and 22 have been withdrawn, a page from 20
  // begins with 21 and 23, and those rows are still numbered 0 and 1.
  const Task<Snapshot> page = Database::Query(contest.Node("meta"), {.start = startIndex, .first = count});
  Rows rows = GetRankList(Checked(co_await page), contest);
  if (IsAuthenticated()) {
    // One query finds the entries of the contest that hold a true flag under the player's id. The
    // rows are then matched by key, which spares a read for each row.
    const Task<Snapshot> readLikes =
        Database::Query(contest.Node("likes"), {.order = UserID(), .equal = "true", .keysOnly = true});
    const Snapshot liked = Checked(co_await readLikes);
    for (ContestRankData& row : rows) row.IslikedByMe = liked.Value().contains(row.entryKey);
  }
  onResult(rows);
}

void DBManager::GetEntryCount(int contestNo, Callback<int> onResult, OnFailure onFailure) {
  Run("GetEntryCount", ReadEntryCount({Lang(), contestNo}, onResult), onFailure);
}

Routine DBManager::ReadEntryCount(Contest contest, Callback<int> onResult) {
  // Only the last key is needed: 41 gives 42, whether or not lower keys are still in use.
  const Task<Snapshot> readLast = Database::Query(contest.Node("meta"), {.last = 1, .keysOnly = true});
  const std::vector<Snapshot> last = Checked(co_await readLast).Children();
  if (last.empty()) {
    Log::Info("DB.GetEntryCount() no result");
    co_return onResult(0);
  }
  const std::optional<std::int64_t> index = server::AsIndex(last[0].Key());
  // The largest int is refused as well, since the one added below would no longer fit the
  // callback's int.
  if (!index || *index >= std::numeric_limits<int>::max())
    throw Failed{{"the last entry's key is not an index"}};
  onResult(*index + 1);
}

void DBManager::GetAwardRanks(int contestNo, int count, Callback<const Rows&> onResult, OnFailure onFailure) {
  const Contest contest{Lang(), contestNo};
  Log::Info("DB.GetAwardRanks() /meta/{}/{}, count: {}", contest.lang, contestNo, count);
  // An empty ranking does not count as held, so a contest without awards is asked for again each
  // time. The callback gets a copy, because it may start something that clears or replaces
  // `awardEntries` while it is still using the rows.
  if (!awardEntries.empty() && awardContest == contest) return onResult(Rows(awardEntries));
  Run("GetAwardRanks", ReadAwardRanks(contest, count, onResult), onFailure);
}

Routine DBManager::ReadAwardRanks(Contest contest, int count, Callback<const Rows&> onResult) {
  const Task<Snapshot> best = Database::Query(contest.Node("meta"), {.order = "p", .last = count});
  const Rows rows = GetAwardList(Checked(co_await best), contest);
  awardEntries = rows;
  awardContest = contest;
  onResult(rows);
}

void DBManager::GetContestEntry(int contestNo, const std::string& entryKey,
                                Callback<const std::optional<ContestEntryData>&> onResult,
                                OnFailure onFailure) {
  Log::Info("DB.GetContestEntry() /entries/{}/{}/{}", Lang(), contestNo, entryKey);
  Run("GetContestEntry", ReadEntry({Lang(), contestNo}, entryKey, onResult), onFailure);
}

Routine DBManager::ReadEntry(Contest contest, std::string entryKey,
                             Callback<const std::optional<ContestEntryData>&> onResult) {
  const Task<Snapshot> readContent = Database::Get(contest.Node("entries", {entryKey}));
  const Task<Snapshot> readSummary = Database::Get(contest.Node("meta", {entryKey}));
  const Snapshot content = Checked(co_await readContent);
  // The content decides whether the entry exists. A missing summary is milder: the entry is then
  // given with its layout and comments, but with a blank `entryInfo` and `isLiked` false.
  if (!content.Exists()) {
    Log::Warning("entryTask is not exists");
    co_return onResult(std::nullopt);
  }
  ContestEntryData entry{.contestNo = contest.number, .key = entryKey};
  entry.Load(content);

  const Snapshot summary = Checked(co_await readSummary);
  if (!summary.Exists()) {
    Log::Warning("metaTask is not exists");
    co_return onResult(entry);
  }
  entry.entryInfo.Load(summary);

  const std::string authorID = entry.entryInfo.userID;
  // The summary keeps the name given at submission, so the author's profile is read for the
  // present one. Without a profile the summary's name and icon stand.
  const Task<Snapshot> readAuthor = Database::Get({"users", authorID});
  const Snapshot author = Checked(co_await readAuthor);
  if (author.Exists()) {
    // Winning gives an author a node of statistics, though they may never have uploaded a name.
    const std::string name = author["n"].Exists() ? author["n"].Text() : entry.entryInfo.userName;
    entry.UpdateNameAndIcon(authorID, name, author["ui"].Int());
  }
  if (IsAuthenticated()) {
    const Task<Snapshot> readLike = Database::Get(contest.Node("likes", {entryKey, UserID()}));
    entry.isLiked = Checked(co_await readLike).Exists();
  }
  onResult(entry);
}

bool DBManager::IsKnownClosed(int contestNo) const {
  // The language is part of the comparison: contest 12 closed in one language says nothing about
  // contest 12 in another.
  return std::ranges::count(closedContests, Contest{Lang(), contestNo}) > 0;
}

// Classifies the failure as one of a vote, since `ContestClosed` is looked for in that sense. The
// contest is noted before the failure is passed on, so `onFailure` can already ask
// `IsKnownClosed`, and it is noted once however many votes are refused. The contest is captured as
// it was at the call, so a later change of language does not mark the wrong one.
DBManager::OnFailure DBManager::NotingClose(const Contest& contest, OnFailure onFailure) {
  return {this, [this, contest, onFailure](const Failure& failure) {
            const bool isClosed = Cause::Of(failure, Cause::Asked::Vote) == Cause::Kind::ContestClosed;
            if (isClosed && std::ranges::count(closedContests, contest) == 0)
              closedContests.push_back(contest);
            onFailure(failure);
          }};
}

void DBManager::Like(int contestNo, const std::string& entryKey, Callback<> onResult, OnFailure onFailure) {
  Log::Info("DB.Like()");
  // The flag lies under the player's own id, so sending it again writes the same value to the same
  // place and adds no second like.
  const DatabasePath like = Contest{Lang(), contestNo}.Node("likes", {entryKey, UserID()});
  Run("Like", AwaitWrite(Database::Set(like, true), onResult), NotingClose({Lang(), contestNo}, onFailure));
}

void DBManager::GetLike(int contestNo, const std::string& entryKey, Callback<bool, int> onResult,
                        OnFailure onFailure) {
  Run("GetLike", ReadLike({Lang(), contestNo}, entryKey, onResult), onFailure);
}

Routine DBManager::ReadLike(Contest contest, std::string entryKey, Callback<bool, int> onResult) {
  // Asks for the player's flag and the entry's total separately; both must arrive before there is
  // an answer.
  const Task<Snapshot> readLike = Database::Get(contest.Node("likes", {entryKey, UserID()}));
  const Task<Snapshot> readCount = Database::Get(contest.Node("meta", {entryKey, "l"}));
  const bool isLiked = Checked(co_await readLike).Exists();
  onResult(isLiked, Checked(co_await readCount).Int());
}

void DBManager::AddComment(int contestNo, const std::string& entryKey, const CommentData& commentData,
                           Callback<const std::string&> onResult, OnFailure onFailure) {
  Run("AddComment", PostComment({Lang(), contestNo}, entryKey, commentData, onResult),
      NotingClose({Lang(), contestNo}, onFailure));
}

// A refused or unwritten name ends the routine before the comment is sent. The send key goes
// beside the comment, not in it, so a new try must pass the same `CommentData` to be known as a
// repeat.
Routine DBManager::PostComment(Contest contest, std::string entryKey, CommentData comment,
                               Callback<const std::string&> onResult) {
  co_await KeepNameOnServer();
  const DatabasePath comments = contest.Node("entries", {entryKey, "c"});
  onResult(Checked(co_await Database::Push(comments, comment.ToDictionary(), comment.sendKey)));
}

void DBManager::RemoveComment(int contestNo, const std::string& entryKey, const std::string& commentKey,
                              Callback<> onResult, OnFailure onFailure) {
  // `commentKey` is the key that `AddComment` answered with, or `CommentData::key` of a comment
  // that was read.
  const DatabasePath comment = Contest{Lang(), contestNo}.Node("entries", {entryKey, "c", commentKey});
  Run("RemoveComment", AwaitWrite(Database::Remove(comment), onResult),
      NotingClose({Lang(), contestNo}, onFailure));
}

void DBManager::GetComments(int contestNo, const std::string& entryKey,
                            Callback<const std::vector<CommentData>&> onResult, OnFailure onFailure) {
  Run("GetComments", ReadComments({Lang(), contestNo}, entryKey, onResult), onFailure);
}

Routine DBManager::ReadComments(Contest contest, std::string entryKey,
                                Callback<const std::vector<CommentData>&> onResult) {
  const Task<Snapshot> read = Database::Get(contest.Node("entries", {entryKey, "c"}));
  std::vector<CommentData> comments;
  for (const Snapshot& comment : Checked(co_await read).Children())
    comments.push_back(CommentData::Create(comment));
  onResult(comments);
}

// The number comes from `entryData.contestNo`, not from the running contest, so the caller must
// set it.
void DBManager::SubmitMyDiorama(const ContestEntryData& entryData, Callback<const std::string&> onSubmitted,
                                OnFailure onFailure, Callback<const std::string&> onKey) {
  Log::Info("DB.SubmitMyDiorama(): {}", entryData.entryInfo.title);
  Run("SubmitMyDiorama", Submit({Lang(), entryData.contestNo}, entryData, onSubmitted, onKey), onFailure);
}

// The order matters: the name is settled first, then a key is reserved, since all three paths
// below depend on it, and `onKey` hears of it before anything is sent under it. If the update
// fails, the caller still knows which key to look for.
Routine DBManager::Submit(Contest contest, ContestEntryData entry, Callback<const std::string&> onSubmitted,
                          Callback<const std::string&> onKey) {
  co_await KeepNameOnServer();
  const std::string key = Checked(co_await Database::ReserveEntryKey(contest.lang, contest.number));
  Log::Warning("new entryIndex: {}", key);
  onKey(key);
  Database::Changes changes;
  // `entryInfo.userID` must be what `UserID()` returns, because `ReadOwnEntry` and `CancelSubmit`
  // look under that id.
  changes.emplace_back(contest.SubmitOf(entry.entryInfo.userID), key);
  // Summary and content share the key, which is how `ReadEntry` brings them together again.
  changes.emplace_back(contest.Node("meta", {key}), entry.entryInfo.ToDictionary());
  changes.emplace_back(contest.Node("entries", {key}), entry.ToDictionary());
  Checked(co_await Database::Update(changes));
  onSubmitted(key);
}

void DBManager::CancelSubmit(int contestNo, const std::string& entryKey, Callback<> onComplete,
                             OnFailure onFailure) {
  Log::Info("cancelSubmit: {}, {}, {}", UserID(), contestNo, entryKey);
  const Contest contest{Lang(), contestNo};
  Database::Changes removals;
  // A null value removes the node at its path. Besides the three nodes that `Submit` wrote, the
  // likes gathered since go too. All removals travel in one update, so the player is not left with
  // a key that leads to a missing entry.
  removals.emplace_back(contest.SubmitOf(UserID()), nullptr);
  for (const char* root : {"meta", "entries", "likes"})
    removals.emplace_back(contest.Node(root, {entryKey}), nullptr);
  Run("CancelSubmit", AwaitWrite(Database::Update(removals), onComplete), onFailure);
}

}  // namespace kestrapine
