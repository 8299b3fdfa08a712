/*
 * Fetches, stores and deletes files on the back end by location. The location is checked first, as
 * it is added to the address unescaped. Put and Delete send the current user's token, while Get
 * sends none.
 */
#include "platform/backend/FileStore.h"

#include "platform/backend/Auth.h"
#include "platform/network/Network.h"
#include "server/Path.h"

namespace kestrapine::platform {
namespace {

using server::Method;

constexpr std::string_view Extension = ".png";
constexpr const char* NotPlain = "the file's location is not plain";

}  // namespace

bool FileStore::IsPlainLocation(std::string_view location) {
  if (!location.ends_with(Extension)) return false;
  // The extension goes first, since its dot would not pass as part of a plain key.
  location.remove_suffix(Extension.size());
  // Each turn checks the key before the next slash and cuts both off; the last key is left for the
  // return. "a/b.png" checks "a", then "b", while "a//b.png" meets an empty key.
  for (std::size_t slash; (slash = location.find('/')) != location.npos; location.remove_prefix(slash + 1)) {
    if (!server::IsPlainKey(location.substr(0, slash))) return false;
  }
  return server::IsPlainKey(location);
}

Task<std::string> FileStore::Get(const std::string& location) {
  if (!IsPlainLocation(location)) return FailedTask<std::string>(NotPlain);
  return Network::Send<std::string>({Method::Get, "/files/" + location}, &Reply::body);
}

Task<> FileStore::Put(const std::string& location, std::string bytes) {
  if (!IsPlainLocation(location)) return FailedTask<Done>(NotPlain);
  return Network::Send({Method::Put, "/files/" + location, std::move(bytes), Auth::Token()});
}

Task<> FileStore::Delete(const std::string& location) {
  if (!IsPlainLocation(location)) return FailedTask<Done>(NotPlain);
  return Network::Send({Method::Delete, "/files/" + location, "", Auth::Token()});
}

}  // namespace kestrapine::platform
