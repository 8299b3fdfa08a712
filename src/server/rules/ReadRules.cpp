#include "server/rules/ReadRules.h"

#include <fmt/core.h>

#include "server/Limits.h"
#include "server/Refusal.h"

namespace kestrapine::server {
namespace {

/// Of ROOT/LANG/NO.
constexpr std::size_t ContestDepth = 3;

void CheckPage(const std::optional<Query>& query, std::size_t maxSize) {
  Require(query && query->limit, Status::Forbidden, "a contest is read in pages: give 'first' or 'last'");
  if (query->limit > maxSize)
    throw Refusal(Status::Malformed, fmt::format("a page holds at most {}", maxSize));
}

/// Where the liker's uid stands in likes/LANG/NO/KEY/UID.
constexpr std::size_t LikerPosition = 4;

/// A player reads their own like of an entry, or the keys of the entries of a contest that they liked, by
/// the index. Nobody reads who else liked what: an entry's likers, or anyone's liked keys, would tell it.
void CheckLikes(Caller& caller, const Path& path, const std::optional<Query>& query) {
  if (path.Depth() > LikerPosition) return caller.MustBe(path[LikerPosition]);
  Require(path.Depth() == ContestDepth && query && !query->orderChild.empty() && query->keysOnly,
          Status::Forbidden,
          "a player reads their own like of an entry, or the keys of the entries they liked");
  caller.MustBe(query->orderChild);
}

}  // namespace

void CheckRead(Caller& caller, const Path& path, const std::optional<Query>& query) {
  const std::string_view root = path.Depth() > 0 ? std::string_view(path[0]) : "";
  if (root == "info" || root == "notice" || root == "config") return;
  if (root == "likes") return CheckLikes(caller, path, query);
  if (root == "users" && path.Depth() > 1) return;
  if ((root == "submits" || root == "gifts") && path.Depth() > 1) return caller.MustBe(path[1]);
  if ((root == "meta" || root == "entries") && path.Depth() > ContestDepth) return;
  if (root == "meta" && path.Depth() == ContestDepth) return CheckPage(query, limits::SummariesPerPage);
  // A layout carries its comments, so that a page of them would cost as much as thousands of summaries.
  Require(root != "entries" || path.Depth() != ContestDepth, Status::Forbidden,
          "layouts are read one entry at a time");
  Require(path.Matches({"exports", "*", "data"}) && !query, Status::Forbidden, "this node cannot be read");
}

}  // namespace kestrapine::server
