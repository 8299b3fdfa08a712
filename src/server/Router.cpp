/*
 * Sends a request by path and method to the code that answers it, and opens the transactions
 * around most of that work. The database, file and saved-game folders are tried first, then the
 * fixed POST and GET routes. A write identifies its caller, makes its changes and commits last, so
 * that a Refusal on the way undoes them. Router holds references to the store and the request,
 * which must outlive it, and uses one time for all the checks of a request.
 */
#include "server/Router.h"

#include "server/Accounts.h"
#include "server/Contest.h"
#include "server/Limits.h"
#include "server/Picture.h"
#include "server/Refusal.h"
#include "server/SavedGames.h"
#include "server/Throttle.h"
#include "server/rules/ReadRules.h"
#include "server/rules/WriteRules.h"

namespace kestrapine::server {
namespace {

constexpr std::string_view NoSuchRoute = "no such route";

/// What follows the folder in a path that lies in it.
std::optional<std::string_view> Inside(std::string_view folder, std::string_view path) {
  if (!path.starts_with(folder)) return std::nullopt;
  path.remove_prefix(folder.size());
  // The folder must end where a key ends: "/db" leaves "" and "/db/a" leaves "/a", but "/dbx" is
  // not inside "/db".
  if (!path.empty() && path[0] != '/') return std::nullopt;
  return path;
}

std::vector<Change> ParsePatch(const Path& base, std::string_view body) {
  Json patch = ParseJson(body);
  Require(patch.is_object() && !patch.empty(), Status::Malformed, "a patch is an object of paths and values");
  Require(patch.size() <= limits::ChangesPerPatch, Status::TooLarge, "the patch has too many paths");
  std::vector<Change> changes;
  for (auto& [key, value] : patch.items()) {
    const Path path = base / Path::Parse(key);
    // A key of "" or "/" adds nothing to the base, and would stand for the whole of it.
    Require(path != base, Status::Malformed, "a patch has an empty path");
    // Neither path may lie in the other, so the outcome cannot depend on the order of the changes.
    // "a" beside "a/b" is refused, and so is "a" beside "/a", which are the same path. At 64 paths
    // this takes at most 2016 comparisons.
    for (const Change& earlier : changes) {
      Require(!path.StartsWith(earlier.path) && !earlier.path.StartsWith(path), Status::Malformed,
              "two paths of a patch overlap");
    }
    changes.push_back({path, std::move(value)});
  }
  return changes;
}

std::vector<Change> ParseChanges(const Request& request, const Path& path) {
  if (request.method == Method::Patch) return ParsePatch(path, request.body);
  if (request.method == Method::Put) return {{path, ParseJson(request.body)}};
  Require(request.method == Method::Delete, Status::NotFound, NoSuchRoute);
  // A deletion is a change that names a path and gives no value; its body is not looked at.
  return {Change{path}};
}

// Looks with read access, so that the usual case, with nothing to close, does not need exclusive
// access.
bool HasOverdueContests(Store& store, Time now) {
  Transaction transaction(store, Access::Read);
  return !Contest::Overdue(transaction, now).empty();
}

}  // namespace

void CloseOverdueContests(Store& store, Time now) {
  if (!HasOverdueContests(store, now)) return;
  Transaction transaction(store, Access::Exclusive);
  // Asks again under exclusive access, since another process may have closed some contests after
  // the first look.
  for (Contest& contest : Contest::Overdue(transaction, now)) contest.Close(now);
  transaction.Commit();
}

Router::Router(Store& store, const Request& request, Time now)
    : store(store), request(request), target(Target::Parse(request.target)), now(now) {}

Response Router::Answer() {
  // Comes before the routes, so that no body over 2 MiB is parsed.
  Require(request.body.size() <= limits::BodyBytes, Status::TooLarge, "the body is too large");
  // The folders take every method, so a POST to "/db/..." goes to AnswerDatabase and never reaches
  // AnswerPost below.
  if (const auto path = Inside("/db", target.path)) return AnswerDatabase(Path::Parse(*path));
  if (const auto file = Inside("/files", target.path)) return AnswerFiles(*file);
  if (const auto slot = Inside("/game-service/saves", target.path)) {
    return {.body = AnswerSavedGames(Path::Parse(*slot)).dump()};
  }
  if (request.method == Method::Post) return {.body = AnswerPost(Path::Parse(target.path)).dump()};
  if (request.method == Method::Get) {
    if (target.path == "/health") return {};
    if (target.path == "/notice.json") return {.body = ReadDocument("notice")};
    if (target.path == "/config") return {.body = ReadDocument("config")};
  }
  throw Refusal(Status::NotFound, NoSuchRoute);
}

Response Router::AnswerDatabase(const Path& path) {
  if (request.method == Method::Get) {
    // What a closing changes is never answered stale, whether or not anybody runs the upkeep.
    if (path.StartsWith({"info"}) || path.StartsWith({"gifts"})) CloseOverdueContests(store, now);
    // Codes under "exports" can be guessed at, so these reads are counted.
    return {.body = path.StartsWith({"exports"}) ? ReadExport(path) : Read(path)};
  }
  Require(target.parameters.empty(), Status::Malformed, "a write takes no parameters");
  if (request.method == Method::Post) return {.body = Json{{"key", Post(path)}}.dump()};
  // Parsed before the transaction opens, so that a malformed body is refused without holding one.
  const std::vector<Change> changes = ParseChanges(request, path);
  Transaction transaction(store, Access::Write);
  Caller caller(transaction, request, now);
  ApplyPlayerChanges(transaction, caller, changes, now);
  transaction.Commit();
  return {};
}

std::string Router::Post(const Path& path) {
  const Json comment = ParseJson(request.body);
  Transaction transaction(store, Access::Write);
  Caller caller(transaction, request, now);
  // The idempotency key goes along into the transaction that stores the comment, so that both are
  // committed or neither is.
  std::string key = PostComment(transaction, caller, path, comment, now, request.idempotencyKey);
  transaction.Commit();
  return key;
}

Response Router::AnswerFiles(std::string_view file) {
  const bool isRead = request.method == Method::Get;
  // The method decides the access before the file name is checked; methods other than GET, PUT and
  // DELETE are refused further down.
  Transaction transaction(store, isRead ? Access::Read : Access::Write);
  Picture picture(transaction, file);
  if (isRead) return {.body = picture.Read(), .contentType = "image/png"};

  Caller caller(transaction, request, now);
  if (request.method == Method::Put) {
    picture.Write(caller, request.body, now);
  } else {
    Require(request.method == Method::Delete, Status::NotFound, NoSuchRoute);
    picture.Remove(caller);
  }
  transaction.Commit();
  return {};
}

Json Router::AnswerPost(const Path& route) {
  Accounts accounts(store, request.client, now);
  // Each body is parsed only once its route has matched, so an unknown route is answered as such
  // whatever was sent to it.
  if (route.Matches({"auth", "signup"})) return accounts.SignUp(ParseJson(request.body));
  if (route.Matches({"auth", "signin"})) return accounts.SignIn(ParseJson(request.body));
  if (route.Matches({"auth", "redeem"})) return accounts.RedeemAuthCode(ParseJson(request.body));
  if (route.Matches({"game-service", "signin"})) return accounts.SignInDevice(ParseJson(request.body));
  if (route.Matches({"game-service", "auth-code"})) return accounts.IssueAuthCode(request.token);
  if (route.Matches({"entry-keys", "*", "*"})) return ReserveEntryKey(route[1], route[2]);
  throw Refusal(Status::NotFound, NoSuchRoute);
}

Json Router::AnswerSavedGames(const Path& slot) {
  const bool isRead = request.method == Method::Get;
  Transaction transaction(store, isRead ? Access::Read : Access::Write);
  // The token must be one for the game service. It is checked before the slot, so a caller without
  // one learns nothing about the route.
  SavedGames games(transaction, Accounts::Identify(transaction, request.token, Purpose::GameService, now));
  if (isRead && slot.Depth() == 0) return games.List();
  // One key names a slot, which can be read or put. The bare folder can only be listed, which was
  // answered above.
  Require(slot.Depth() == 1 && (isRead || request.method == Method::Put), Status::NotFound, NoSuchRoute);
  if (isRead) return games.Read(slot[0]);
  Json answer = games.Write(slot[0], ParseJson(request.body));
  transaction.Commit();
  return answer;
}

std::string Router::Read(const Path& path) {
  std::optional<Query> query;
  if (!target.parameters.empty()) query = Query::Parse(target.parameters);
  Transaction transaction(store, Access::Read);
  Caller caller(transaction, request, now);
  // The rules are checked in the transaction that reads the tree, and before it, so that both see
  // the same data.
  CheckRead(caller, path, query);
  Tree tree(transaction, limits::LeavesPerRead);
  return query ? tree.Select(path, *query) : tree.ReadText(path);
}

std::string Router::ReadExport(const Path& path) {
  const Throttle guesses("exports " + request.client, limits::ExportCodeMisses, now);
  // Counted before the read and given back when it finds something, so that only misses use up the
  // 20 guesses in five minutes. A read that throws stays counted too. Giving back needs a
  // transaction of its own, as Read's had only read access and has ended.
  guesses.Take(store);
  std::string data = Read(path);
  if (data != "null") {
    Transaction transaction(store, Access::Write);
    guesses.GiveBack(transaction);
    transaction.Commit();
  }
  return data;
}

std::string Router::ReadDocument(std::string_view name) {
  Transaction transaction(store, Access::Read);
  const std::string document = Tree(transaction).ReadText({name});
  // A document that was never stored reads as "null"; the game gets an empty object instead.
  return document == "null" ? "{}" : document;
}

Json Router::ReserveEntryKey(const std::string& language, const std::string& number) {
  Transaction transaction(store, Access::Write);
  const std::string uid = Accounts::Identify(transaction, request.token, Purpose::Database, now);
  Contest contest(transaction, language, number);
  // Comes before the reservation, so that no key is reserved in a contest that is not running.
  contest.MustBeRunning(now);
  const std::string key = contest.ReserveKey(uid);
  transaction.Commit();
  return {{"key", key}};
}

}  // namespace kestrapine::server
