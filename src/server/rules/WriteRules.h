#pragma once

#include <string>
#include <vector>

#include "server/Caller.h"
#include "server/store/Tree.h"

namespace kestrapine::server {

/// The lock that writers of this node take. The summary, layout, comments and likes of an entry share one.
std::string LockNameOf(const Path& path);

/// Applies a player's changes and what follows from them, such as an entry's counts. Throws a `Refusal`
/// at the first one that is not allowed, and the transaction must then not be committed.
void ApplyPlayerChanges(Transaction& transaction, Caller& caller, const std::vector<Change>& changes,
                        Time now);

/// Adds a comment under ENTRY/c, with a key that the server makes so that it sorts after every one before it.
/// Gives the key. Throws a `Refusal` as `ApplyPlayerChanges` does. A repeat under the same idempotency key
/// adds nothing and gives the first one's key while that comment stands.
std::string PostComment(Transaction& transaction, Caller& caller, const Path& comments, const Json& comment,
                        Time now, const std::string& idempotencyKey = "");

}  // namespace kestrapine::server
