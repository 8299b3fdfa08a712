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

/// Below one entry; or, by the index, the keys of the entries of a contest that the caller has liked, of
/// which there may be as many as the contest has.
void CheckLikes(Caller& caller, const Path& path, const std::optional<Query>& query) {
  if (path.Depth() > ContestDepth) return;
  Require(path.Depth() == ContestDepth && query && !query->orderChild.empty() && query->keysOnly,
          Status::Forbidden, "likes are read below one entry, or as the keys of the entries that one liked");
  caller.MustBe(query->orderChild);
}

}  // namespace

void CheckRead(Caller& caller, const Path& path, const std::optional<Query>& query) {
  const std::string_view root = path.Depth() > 0 ? std::string_view(path[0]) : "";
  if (root == "info" || root == "notice" || root == "config") return;
  if (root == "likes") return CheckLikes(caller, path, query);
  if (root == "users" && path.Depth() > 1) return;
  if ((root == "submits" || root == "gifts") && path.Depth() > 1) return caller.MustBe(path[1]);
  if (root == "meta" || root == "entries") {
    if (path.Depth() > ContestDepth) return;
    if (path.Depth() == ContestDepth) {
      return CheckPage(query, root == "meta" ? limits::SummariesPerPage : limits::LayoutsPerPage);
    }
  }
  Require(path.Matches({"exports", "*", "data"}) && !query, Status::Forbidden, "this node cannot be read");
}

}  // namespace kestrapine::server
