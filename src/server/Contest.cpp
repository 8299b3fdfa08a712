/*
 * Carries contests from start to close. A schedule under `info` names each language's current
 * number, and the authors and likes under `meta` decide the ranking. Closing pays the authors and
 * then writes the next schedule, which is what ends the old contest. Entry keys are kept in two
 * SQL tables, one of every key given out with its holder, the other of those not yet spent.
 */
#include "server/Contest.h"

#include <algorithm>
#include <unordered_map>

#include "server/Refusal.h"

namespace kestrapine::server {
namespace {

constexpr int ContestDays = 7;

/// By place, from the first.
constexpr int Awards[] = {1, 2, 3, 5, 5, 10, 10, 10, 10, 10};

struct Standing {
  std::string key;
  std::int64_t index = 0;
  std::string author;
  std::int64_t likes = 0;
};

Json Schedule(std::int64_t number, Time start) {
  return {{"current", number}, {"startAt", FormatIso8601(start)}, {"days", ContestDays}};
}

/// Nothing when an operator has left the schedule unreadable; such a contest neither runs nor closes.
std::optional<Time> DeadlineOf(const Json& schedule) {
  const Json& startAt = ChildOf(schedule, "startAt");
  const auto start = startAt.is_string() ? ParseIso8601(startAt) : std::nullopt;
  if (!start) return std::nullopt;
  // Seven days from noon on the 1st is noon on the 8th. Missing days count as 0, which puts the
  // deadline at the start.
  return *start + std::chrono::days(IntegerOf(ChildOf(schedule, "days")));
}

// A missing number becomes "0", which the constructor refuses.
std::string CurrentNumberOf(const Json& schedule) {
  return std::to_string(IntegerOf(ChildOf(schedule, "current")));
}

/// Best first.
std::vector<Standing> ReadStandings(Tree& tree, const Path& summaries) {
  std::unordered_map<std::string, std::int64_t> likes;
  for (const auto& [key, count] : tree.ReadField(summaries, "l")) likes[key] = IntegerOf(count);

  std::vector<Standing> standings;
  for (const auto& [key, author] : tree.ReadField(summaries, "u")) {
    const std::optional<std::int64_t> index = AsIndex(key);
    // The author becomes a part of paths in Reward, so an entry whose author is not a plain key is
    // left out. One without likes stays in with 0.
    if (index && author.is_string() && IsPlainKey(author.get<std::string_view>())) {
      standings.push_back({key, *index, author, likes[key]});
    }
  }
  // Likes are negated to put the most first, and the lower index wins a tie: entries 0, 1 and 2
  // with 5, 9 and 5 likes come out as 1, 0, 2.
  std::ranges::sort(standings, {},
                    [](const Standing& entry) { return std::pair(-entry.likes, entry.index); });
  return standings;
}

}  // namespace

Contest::Contest(Transaction& transaction, const std::string& language, const std::string& number)
    : transaction(transaction), tree(transaction), language(language), number(number) {
  // An empty optional compares as less than 0, so text that is no index is refused along with "0".
  Require(std::ranges::count(Languages, language) > 0 && AsIndex(number) > 0, Status::NotFound,
          "no such contest");
}

Contest Contest::Current(Transaction& transaction, const std::string& language) {
  return {transaction, language, CurrentNumberOf(Tree(transaction).Read({"info", language}))};
}

void Contest::StartFirstOnes(Transaction& transaction, Time now) {
  Tree tree(transaction);
  for (std::string_view language : Languages) {
    const Path schedule{"info", language};
    if (!tree.Exists(schedule)) tree.Write({{schedule, Schedule(1, now)}});
  }
}

std::vector<Contest> Contest::Overdue(Transaction& transaction, Time now) {
  const Json schedules = Tree(transaction).Read({"info"});
  std::vector<Contest> overdue;
  for (std::string_view language : Languages) {
    const Json& schedule = ChildOf(schedules, language);
    const std::optional<Time> deadline = DeadlineOf(schedule);
    // Without the test for a positive number the constructor would throw, and one bad schedule
    // would hide the overdue contests of all languages.
    if (deadline && *deadline <= now && IntegerOf(ChildOf(schedule, "current")) > 0) {
      overdue.emplace_back(transaction, std::string(language), CurrentNumberOf(schedule));
    }
  }
  return overdue;
}

bool Contest::IsCurrent() {
  return CurrentNumberOf(tree.Read({"info", language})) == number;
}

bool Contest::IsRunning(Time now) {
  const Json schedule = tree.Read({"info", language});
  // An unreadable deadline compares as earlier than any time, so the contest is not running. At
  // the exact deadline it has stopped too, in step with Overdue.
  return CurrentNumberOf(schedule) == number && DeadlineOf(schedule) > now;
}

void Contest::MustBeRunning(Time now) {
  Require(IsRunning(now), Status::Conflict, "the contest is not running");
}

bool Contest::HasEntry(const std::string& key) {
  return tree.Exists(Under("meta") / key);
}

std::string Contest::ReserveKey(const std::string& uid) {
  // Taken before the first look, because two transactions that both read the same last key would
  // give it out twice.
  transaction.Lock({"entry keys " + Id()});
  const auto reserved =
      transaction.Value("SELECT number FROM unused_entry_keys WHERE contest = :1 AND uid = :2", {Id(), uid});
  if (reserved) return *reserved;

  const std::string key = std::to_string(NextFreeKey());
  transaction.Run("INSERT INTO entry_keys VALUES (:1, :2, :3)", {Id(), key, uid});
  transaction.Run("INSERT INTO unused_entry_keys VALUES (:1, :2, :3)", {Id(), uid, key});
  return key;
}

// With 4 the last key given and 7 the last entry in the tree, the next is 8. With neither it is 0.
std::int64_t Contest::NextFreeKey() {
  const auto lastGiven = transaction.Value(
      "SELECT number FROM entry_keys WHERE contest = :1 ORDER BY number DESC LIMIT 1", {Id()});
  std::int64_t last = lastGiven ? std::stoll(*lastGiven) : -1;
  // Operators may have written entries of their own.
  const Query lastKey{.limit = 1, .fromEnd = true, .keysOnly = true};
  for (const Json& pair : Json::parse(tree.Select(Under("meta"), lastKey))) {
    last = std::max(last, AsIndex(pair[0].get<std::string_view>()).value_or(-1));
  }
  return last + 1;
}

bool Contest::UseKey(const std::string& uid, const std::string& key) {
  // Deletes whatever key the player had reserved and compares it afterwards, so a caller that gets
  // false must not commit if the reservation is to stay.
  return transaction.Value("DELETE FROM unused_entry_keys WHERE contest = :1 AND uid = :2 RETURNING number",
                           {Id(), uid}) == key;
}

std::string Contest::HolderOf(const std::string& key) {
  if (!AsIndex(key)) return "";
  return transaction.Value("SELECT uid FROM entry_keys WHERE contest = :1 AND number = :2", {Id(), key})
      .value_or("");
}

void Contest::Close(Time now) {
  const Path summaries = Under("meta");
  const std::vector<Standing> standings = ReadStandings(tree, summaries);
  std::vector<Change> results;
  for (std::size_t place = 0; place < standings.size(); ++place) {
    const Standing& entry = standings[place];
    const int award = place < std::size(Awards) ? Awards[place] : 0;
    // The best entry gets the highest `p`: of three entries, 3, 2 and 1. From the eleventh place
    // on there is no award and no `rk`.
    results.push_back({summaries / entry.key / "p", standings.size() - place});
    if (award > 0) results.push_back({summaries / entry.key / "rk", award});
    Reward(entry.author, entry.likes, award, now);
  }
  tree.WriteLeaves(results);
  tree.Write({{Path{"info", language}, Schedule(*AsIndex(number) + 1, now)}});
}

void Contest::Reward(const std::string& uid, std::int64_t likes, int award, Time now) {
  std::vector<Change> changes;
  const auto addToStatistic = [&](const std::string& name, std::int64_t amount) {
    const Path path{"users", uid, "stats", name};
    changes.push_back({path, IntegerOf(tree.Read(path)) + amount});
  };
  if (likes > 0) addToStatistic("lk", likes);
  if (award > 0) {
    addToStatistic("rk_" + std::to_string(award), 1);
    const Json gift = {
        {"type", "contest"}, {"arg1", number}, {"arg2", std::to_string(award)}, {"received_at", ""}};
    changes.push_back({Path{"gifts", uid, NewPushKey(now)}, gift});
  }
  // Written at once for each entry, since an author with two entries comes here twice and the
  // second call must read what the first added: 10 likes plus 3 and 4 become 13, then 17.
  tree.WriteLeaves(changes);
}

}  // namespace kestrapine::server
