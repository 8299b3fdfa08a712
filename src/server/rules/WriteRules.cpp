/*
 * Checks what players ask to change and writes it to the tree, inside a transaction that the
 * caller owns. Both ways in, `ApplyPlayerChanges` and `PostComment`, take their locks first,
 * because the checks read state that the writes then depend on, and hand over to a `Writer` for
 * the rest. A list that touches a whole entry is taken as one submission or withdrawal; other
 * lists are written change by change. Nothing here commits, so when a `Refusal` is thrown midway,
 * earlier writes are still pending in the transaction. The likes and comments counted in an
 * entry's summary change in the same write as the like or comment itself.
 */
#include "server/rules/WriteRules.h"

#include <algorithm>

#include "server/Contest.h"
#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/Repeats.h"
#include "server/Throttle.h"
#include "server/rules/Records.h"
#include "server/store/RowKeys.h"

namespace kestrapine::server {
namespace {

/// Where the entry's key stands in ROOT/LANG/NO/KEY.
constexpr std::size_t EntryKeyPosition = 3;
constexpr char ExportCodePrefix = 'c';

bool IsEntryNode(const Path& path) {
  // The depth is tested first, as the entry's key must be there for the callers that index it.
  return path.Depth() > EntryKeyPosition && (path[0] == "meta" || path[0] == "entries" || path[0] == "likes");
}

/// Whether a change can only be part of a submission or a withdrawal.
bool ChangesWholeEntry(const Change& change) {
  const Path& path = change.path;
  // meta/en/12/KEY is a whole entry, and so is likes/en/12/KEY. A comment at
  // entries/en/12/KEY/c/ID lies deeper and goes through `Writer::Write`.
  return path.Matches({"submits", "*", "*", "*"}) ||
         (IsEntryNode(path) && path.Depth() == EntryKeyPosition + 1);
}

/// The changes of a submission or a withdrawal.
struct EntryPatch {
  // These point into the list of changes that was sorted, which has to outlive the patch. `likes`
  // may stay null; the other three are set once sorting succeeds.
  const Change* submit = nullptr;
  const Change* summary = nullptr;
  const Change* layout = nullptr;
  const Change* likes = nullptr;
};

EntryPatch SortEntryPatch(const std::vector<Change>& changes) {
  constexpr std::string_view Expected =
      "'submits', 'meta' and 'entries' of one entry change together, and alone";
  EntryPatch patch;
  for (const Change& change : changes) {
    Require(ChangesWholeEntry(change), Status::Forbidden, Expected);
    const std::string& root = change.path[0];
    // A reference to the pointer, so that the test and the assignment below act on the chosen
    // member. `ChangesWholeEntry` has passed, so a root that is none of the three named must be
    // "likes".
    const Change*& slot = root == "submits"   ? patch.submit
                          : root == "meta"    ? patch.summary
                          : root == "entries" ? patch.layout
                                              : patch.likes;
    // A second change for the same root is refused, which limits a patch to four changes.
    Require(!slot, Status::Forbidden, Expected);
    slot = &change;
  }
  Require(patch.submit && patch.summary && patch.layout, Status::Forbidden, Expected);

  const Path& summary = patch.summary->path;
  // The summary's path sets the pattern for the others: meta/en/12/KEY goes with
  // submits/UID/en/12, which has no key in its path, and with entries/en/12/KEY.
  Require(patch.submit->path.Matches({"submits", "*", summary[1], summary[2]}), Status::Forbidden, Expected);
  for (const Change* change : {patch.layout, patch.likes}) {
    Require(!change || change->path.Matches({"*", summary[1], summary[2], summary[3]}), Status::Forbidden,
            Expected);
  }
  Require(!patch.likes || patch.likes->value.is_null(), Status::Forbidden, "an entry starts without likes");
  return patch;
}

class Writer {
 public:
  Writer(Transaction& transaction, Caller& caller, Time now)
      : transaction(transaction), tree(transaction), caller(caller), now(now) {}

  void WriteEntry(const std::vector<Change>& changes) {
    const std::string& uid = caller.Uid();
    const EntryPatch patch = SortEntryPatch(changes);
    caller.MustBe(patch.submit->path[1]);
    Contest contest = ContestOf(patch.summary->path);
    const std::string& key = patch.summary->path[EntryKeyPosition];
    // A mix of nulls and values counts as a submission and has to pass the checks of one.
    if (std::ranges::all_of(changes, &Json::is_null, &Change::value)) return Withdraw(contest, key, uid);
    Submit(contest, key, patch);
  }

  void Write(const Change& change) {
    const Path& path = change.path;
    if (path.Matches({"users", "*", "*"})) return WriteProfileField(change);
    if (path.Matches({"likes", "*", "*", "*", "*"})) return Like(change);
    if (path.Matches({"entries", "*", "*", "*", "c", "*"})) {
      if (change.value.is_null()) return RemoveComment(path);
      // Splits entries/en/12/KEY/c/ID into the list of comments, which ends at "c", and the ID
      // that the caller asks for.
      AddComment(path.First(path.Depth() - 1), change.value, path.Keys().back());
      return;
    }
    if (path.Matches({"gifts", "*", "*", "received_at"})) return StampGift(change);
    if (path.Matches({"exports", "*"})) return Export(change);
    if (path.Matches({"logs", "*"})) return AppendLog(change);
    throw Refusal(Status::Forbidden, "this node cannot be written");
  }

  std::string PostComment(const Path& comments, const Json& comment) {
    Require(comments.Matches({"entries", "*", "*", "*", "c"}), Status::Forbidden, "only comments are posted");
    return AddComment(comments, comment);
  }

 private:
  void Submit(Contest& contest, const std::string& key, const EntryPatch& patch) {
    caller.MustBe(contest.HolderOf(key));
    CheckSummary(patch.summary->value);
    CheckLayout(patch.layout->value);
    // Has to follow `CheckSummary`, which requires "u" to be there as text.
    caller.MustBe(patch.summary->value["u"].get<std::string_view>());
    Require(patch.submit->value == key, Status::Malformed, "'submits' holds the entry's key as a text");
    contest.MustBeRunning(now);
    Require(!tree.Exists(patch.submit->path), Status::Conflict, "a player has one entry in a contest");
    Require(contest.UseKey(caller.Uid(), key) && !contest.HasEntry(key), Status::Conflict,
            "the key has been used");
    // A change to the likes that came along is null and is not written. The summary goes in with
    // the profile's name in place of the one sent.
    tree.Write({*patch.submit, {patch.summary->path, UnderOwnName(patch.summary->value)}, *patch.layout});
  }

  void Withdraw(Contest& contest, const std::string& key, const std::string& uid) {
    Require(contest.HasEntry(key), Status::NotFound, "no such entry");
    // `WriteEntry` has matched the caller to the submits path, but that path does not name the
    // key. Without this check a player could pair their own submits node with the key of somebody
    // else's entry.
    Require(tree.Read(contest.Under("meta") / key / "u") == uid, Status::Forbidden,
            "only its author withdraws an entry");
    contest.MustBeRunning(now);
    // A change made from a path alone has a null value, which removes the node. The likes go too,
    // even when the sender did not list them.
    tree.Write({{contest.SubmitOf(uid)},
                {contest.Under("meta") / key},
                {contest.Under("entries") / key},
                {contest.Under("likes") / key}});
  }

  void WriteProfileField(const Change& change) {
    caller.MustBe(change.path[1]);
    CheckProfileField(change.path[2], change.value);
    tree.Write({change});
  }

  void Like(const Change& change) {
    caller.MustBe(change.path.Keys().back());
    Require(!change.value.is_null(), Status::Forbidden, "a like cannot be taken back");
    Require(change.value == true, Status::Malformed, "a like is 'true'");
    const Path count = OpenSummaryOf(change.path) / "l";
    // A like sent again changes nothing, so it is counted once: "l" goes from 4 to 5 and stays
    // there. Reading and then adding relies on the entry's lock.
    if (!tree.Exists(change.path)) tree.Write({change, {count, IntegerOf(tree.Read(count)) + 1}});
  }

  /// Gives the key, which the server makes unless the caller has asked for one.
  std::string AddComment(const Path& comments, const Json& comment, std::optional<std::string> asked = {}) {
    const std::string& uid = caller.Uid();
    CheckComment(comment);
    Require(comment["u"] == uid, Status::Forbidden, "a comment bears its author's id");
    const Json record = UnderOwnName(comment);
    const Path count = OpenSummaryOf(comments) / "c";
    const std::string last = LastKeyOf(comments);
    const std::string key = asked ? CheckAskedKey(comments, *asked, last) : NextKeyAfter(last);
    const std::int64_t held = IntegerOf(tree.Read(count));
    Require(held < limits::CommentsPerEntry, Status::TooLarge, "the entry takes no more comments");
    // Taken after the other checks, so that a comment refused above uses up neither allowance. The
    // two counts limit one player on many addresses and one address with many players.
    Throttle("comments " + uid, limits::PlayerComments, now).Take(transaction);
    Throttle("comments from " + caller.Address(), limits::AddressComments, now).Take(transaction);
    tree.Write({{comments / key, record}, {count, held + 1}});
    return key;
  }

  /// Comments list in the order that they arrive, whatever the sender's clock. So a key that the caller
  /// chooses has to follow every one that the entry holds, and may not run ahead of the server's clock.
  const std::string& CheckAskedKey(const Path& comments, const std::string& key, const std::string& last) {
    // Comments are stored with a required "u", so a null here means that the key is free. This
    // comes before the checks on the key's time, so that somebody who sends their own comment
    // again gets a conflict, and somebody who aims at another's is forbidden.
    if (const Json author = tree.Read(comments / key / "u"); !author.is_null()) {
      throw Refusal(author == caller.Uid() ? Status::Conflict : Status::Forbidden,
                    "a comment cannot be replaced");
    }
    const std::optional<Time> made = TimeOfPushKey(key);
    Require(made.has_value(), Status::Malformed, "a comment's key is a push key; or post it, for one");
    // With the clock at 5000 ms and the last comment made at 4000, a key made at 4500 passes,
    // while one made at 3900 or 5001 is refused.
    Require(*made <= now && rowkeys::Encode(key) > rowkeys::Encode(last), Status::Conflict,
            "a comment's key must follow the last one and not run ahead of the clock; or post it, for one");
    return key;
  }

  void RemoveComment(const Path& path) {
    const std::string& uid = caller.Uid();
    const Path count = OpenSummaryOf(path) / "c";
    const Json author = tree.Read(path / "u");
    // A comment that is already gone ends quietly, without lowering the count a second time.
    if (author.is_null()) return;
    Require(author == uid, Status::Forbidden, "only its author removes a comment");
    tree.Write({{path}, {count, IntegerOf(tree.Read(count)) - 1}});
  }

  /// Empty when there is none.
  std::string LastKeyOf(const Path& comments) {
    const Query last{.limit = 1, .fromEnd = true, .keysOnly = true};
    // The result is a list of at most one pair, whose first part is the key.
    const Json pairs = Json::parse(tree.Select(comments, last));
    return pairs.empty() ? "" : pairs[0][0].get<std::string>();
  }

  /// Made from the server's clock, or from the last key's time where that is later, as it may be on a store
  /// that several servers share.
  std::string NextKeyAfter(const std::string& last) {
    const std::optional<Time> lastMade = TimeOfPushKey(last);
    // With the last key made at 5000 ms, a clock at 4990 or 5000 gives 5001, and a clock at 5200
    // gives 5200. The extra millisecond puts the new key's time after the last one's even when
    // both fall in the same instant.
    return NewPushKey(lastMade ? std::max(now, *lastMade + Time::duration(1)) : now);
  }

  void StampGift(const Change& change) {
    caller.MustBe(change.path[1]);
    CheckReceiptTime(change.value);
    const Json stamp = tree.Read(change.path);
    Require(!stamp.is_null(), Status::NotFound, "no such gift");
    // Three states are told apart: null means no gift, an empty text one that waits, and other
    // values one already received. A stamp is thus written once.
    Require(stamp == "", Status::Conflict, "the gift has been received");
    tree.Write({change});
  }

  void Export(const Change& change) {
    Require(change.path[1].starts_with(ExportCodePrefix) && !change.value.is_null(), Status::Forbidden,
            "a save is exported under a code that begins with 'c'");
    CheckExport(change.value);
    Require(!tree.Exists(change.path), Status::Conflict, "the code is taken");
    // An export asks for no player id, so the address alone is counted.
    Throttle("exports made " + caller.Address(), limits::Exports, now).Take(transaction);
    tree.Write({change});
  }

  void AppendLog(Change change) {
    const std::string& uid = caller.Uid();
    Require(!change.value.is_null(), Status::Forbidden, "the log is only appended to");
    CheckLogRecord(change.value);
    Require(!tree.Exists(change.path), Status::Conflict, "the key is taken");
    Throttle("log records " + uid, limits::PlayerLogRecords, now).Take(transaction);
    Throttle("log records from " + caller.Address(), limits::AddressLogRecords, now).Take(transaction);
    // Set on the copy after the checks, so that a "uid" in the sent record is overwritten and the
    // size limit applies to what the player sent.
    change.value["uid"] = uid;
    tree.Write({change});
  }

  /// Whatever name it was sent with, a record that others read bears its author's profile name, or none.
  Json UnderOwnName(Json record) {
    const Json name = tree.Read({"users", caller.Uid(), "n"});
    if (IsProfileName(name)) {
      record["n"] = name;
    } else {
      record.erase("n");
    }
    return record;
  }

  // Works for nodes under "meta", "entries" and "likes" alike, since the language and the number
  // stand in the same places in each.
  Contest ContestOf(const Path& entryNode) { return {transaction, entryNode[1], entryNode[2]}; }

  /// Likes and comments stop at the close, so that the ranking and the statistics count them all.
  Path OpenSummaryOf(const Path& entryNode) {
    Contest contest = ContestOf(entryNode);
    Require(contest.HasEntry(entryNode[EntryKeyPosition]), Status::NotFound, "no such entry");
    contest.MustBeRunning(now);
    return contest.Under("meta") / entryNode[EntryKeyPosition];
  }

  Transaction& transaction;
  Tree tree;
  Caller& caller;
  Time now;
};

}  // namespace

std::string LockNameOf(const Path& path) {
  // The three branches of an entry share one name: a like at likes/en/12/KEY/UID and a comment at
  // entries/en/12/KEY/c/ID both lock meta/en/12/KEY, because both update that summary. Other nodes
  // lock their first two parts, so submits/UID/en/12 locks submits/UID, and two submissions by one
  // player wait for each other even under different keys.
  return (IsEntryNode(path) ? Path{"meta", path[1], path[2], path[3]} : path.First(2)).ToString();
}

void ApplyPlayerChanges(Transaction& transaction, Caller& caller, const std::vector<Change>& changes,
                        Time now) {
  // The set drops repeated names and keeps them sorted, and all of them are handed over in one
  // call before the first read.
  std::set<std::string> locks;
  for (const Change& change : changes) locks.insert(LockNameOf(change.path));
  transaction.Lock(locks);

  Writer writer(transaction, caller, now);
  // One such change decides for the whole list. A profile field sent along with a submission then
  // fails in `SortEntryPatch`.
  if (std::ranges::any_of(changes, ChangesWholeEntry)) return writer.WriteEntry(changes);
  for (const Change& change : changes) writer.Write(change);
}

std::string PostComment(Transaction& transaction, Caller& caller, const Path& comments, const Json& comment,
                        Time now, const std::string& idempotencyKey) {
  transaction.Lock({LockNameOf(comments)});
  Writer writer(transaction, caller, now);
  // An empty idempotency key means that the sender asked for no handling of repeats.
  if (idempotencyKey.empty()) return writer.PostComment(comments, comment);
  // Under the entry's lock, so that a repeat that arrives while the first is being written waits for it.
  const Repeats repeats(transaction, caller.Uid(), idempotencyKey,
                        comments.ToString() + ' ' + comment.dump());
  // The first answer holds while its comment stands. One that went with its entry, or that its author
  // removed, is answered as a new send would be.
  if (std::optional<std::string> earlier = repeats.Earlier();
      earlier && Tree(transaction).Exists(comments / *earlier))
    return *std::move(earlier);
  std::string key = writer.PostComment(comments, comment);
  // Reached after the comment is written, so a refused one is not remembered and a repeat of it is
  // checked afresh.
  repeats.Remember(key, now);
  return key;
}

}  // namespace kestrapine::server
