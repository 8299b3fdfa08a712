/*
 * Turns database operations into requests that carry the current user's token, and the replies
 * into snapshots or keys. Paths are checked key by key and then joined with slashes, because the
 * joined text goes into the address unescaped. A path that fails the check gives a failed task and
 * no request. Update differs in that its paths travel in the body, as the names of a JSON object.
 */
#include "platform/backend/Database.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/PercentEncoding.h"
#include "engine/core/Time.h"
#include "platform/backend/Auth.h"
#include "platform/network/Network.h"
#include "server/Path.h"

namespace kestrapine::platform {
namespace {

using server::Method;

constexpr const char* NotPlain = "a key in the path is empty or not plain";

bool IsPlain(const DatabasePath& path) {
  // all_of is true for an empty range, so the first test is needed to keep an empty path from
  // addressing the root.
  return !path.empty() && std::ranges::all_of(path, server::IsPlainKey);
}

std::string Join(const DatabasePath& path) {
  return fmt::to_string(fmt::join(path, "/"));
}

// Order "key" with start 5 and first 20 gives "?order=key&start=5&first=20". The order is added as
// it stands, so the caller must have checked that it is plain.
std::string ParametersOf(const DatabaseQuery& query) {
  std::string text = "?order=" + query.order;
  if (query.start) text += fmt::format("&start={}", *query.start);
  // JSON text can hold quotes, spaces or ampersands, which would break up the query string; the
  // numbers cannot.
  if (query.equal) text += "&equal=" + PercentEncoded(*query.equal, "");
  if (query.first) text += fmt::format("&first={}", *query.first);
  if (query.last) text += fmt::format("&last={}", *query.last);
  if (query.keysOnly) text += "&only=keys";
  return text;
}

server::Request RequestFor(Method method, const std::string& node, std::string body = "") {
  // The token is read when the request is built, so a later sign-in does not change a request
  // already made.
  return {method, "/db/" + node, std::move(body), Auth::Token()};
}

}  // namespace

Task<Snapshot> Database::Get(const DatabasePath& path) {
  if (!IsPlain(path)) return FailedTask<Snapshot>(NotPlain);
  return Network::Send<Snapshot>(RequestFor(Method::Get, Join(path)),
                                 [](const Reply& reply) { return Snapshot::Parse(reply.body); });
}

Task<Snapshot> Database::Query(const DatabasePath& path, const DatabaseQuery& query) {
  if (!IsPlain(path) || !server::IsPlainKey(query.order)) return FailedTask<Snapshot>(NotPlain);
  // The reply to a query is a list of pairs, which is why it needs ParsePairs where Get uses
  // Parse.
  return Network::Send<Snapshot>(RequestFor(Method::Get, Join(path) + ParametersOf(query)),
                                 [](const Reply& reply) { return Snapshot::ParsePairs(reply.body); });
}

Task<> Database::Set(const DatabasePath& path, const nlohmann::ordered_json& value) {
  if (!IsPlain(path)) return FailedTask<Done>(NotPlain);
  return Network::Send(RequestFor(Method::Put, Join(path), ToJsonText(value)));
}

Task<std::string> Database::Push(const DatabasePath& path, const nlohmann::ordered_json& value,
                                 const std::string& idempotencyKey) {
  if (!IsPlain(path)) return FailedTask<std::string>(NotPlain);
  server::Request request = RequestFor(Method::Post, Join(path), ToJsonText(value));
  request.idempotencyKey = idempotencyKey;
  return Network::Send<std::string>(
      std::move(request), [](const Reply& reply) { return Snapshot::Parse(reply.body)["key"].Text(); });
}

Task<> Database::Remove(const DatabasePath& path) {
  if (!IsPlain(path)) return FailedTask<Done>(NotPlain);
  return Network::Send(RequestFor(Method::Delete, Join(path)));
}

Task<> Database::Update(const Changes& changes) {
  nlohmann::ordered_json patch;
  for (const auto& [path, value] : changes) {
    // One bad path gives up the whole batch before anything is sent.
    if (!IsPlain(path)) return FailedTask<Done>(NotPlain);
    // The path {"a", "b"} with the value 1 becomes {"a/b": 1}. A path listed twice keeps its last
    // value.
    patch[Join(path)] = value;
  }
  // The node is empty because the paths in the body start at the root.
  return Network::Send(RequestFor(Method::Patch, "", ToJsonText(patch)));
}

Task<std::string> Database::ReserveEntryKey(const std::string& lang, int contestNo) {
  if (!server::IsPlainKey(lang)) return FailedTask<std::string>(NotPlain);
  // Only the language needs the check above, as a formatted integer cannot add a slash to the
  // route.
  return Network::Send<std::string>(
      {Method::Post, fmt::format("/entry-keys/{}/{}", lang, contestNo), "", Auth::Token()},
      [](const Reply& reply) { return Snapshot::Parse(reply.body)["key"].Text(); });
}

std::string Database::NewPushKey() {
  // The wall clock may be finer than server::Time, so the moment is rounded down to the unit that
  // the key is made from.
  return server::NewPushKey(std::chrono::floor<server::Time::duration>(Time::WallClock()));
}

}  // namespace kestrapine::platform
