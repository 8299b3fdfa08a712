#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "platform/backend/Snapshot.h"

namespace kestrapine::platform {

/// The keys from the root to a node.
using DatabasePath = std::vector<std::string>;

struct DatabaseQuery {
  /// The child to order by, or "key".
  std::string order = "key";
  /// The least key wanted.
  std::optional<int> start;
  /// The value wanted, as JSON text.
  std::optional<std::string> equal;
  std::optional<int> first;
  std::optional<int> last;
  /// The children come without their values.
  bool keysOnly = false;
};

/// The back end's JSON database, as the current user. A request with a key that is empty or not plain
/// (letters, digits, "-" and "_") is never sent, and fails.
class Database {
 public:
  using Changes = std::vector<std::pair<DatabasePath, nlohmann::ordered_json>>;

  static Task<Snapshot> Get(const DatabasePath& path);
  /// The snapshot's children are the matches, in order.
  static Task<Snapshot> Query(const DatabasePath& path, const DatabaseQuery& query);

  static Task<> Set(const DatabasePath& path, const nlohmann::ordered_json& value);
  /// Adds a child under a key that the back end makes, which sorts after every key that the node holds.
  /// Gives the key. A push sent again with the same `idempotencyKey`, as after a time-out, adds nothing and
  /// gives the first one's key.
  static Task<std::string> Push(const DatabasePath& path, const nlohmann::ordered_json& value,
                                const std::string& idempotencyKey = "");
  static Task<> Remove(const DatabasePath& path);
  /// Makes all of the changes or none. Null removes.
  static Task<> Update(const Changes& changes);

  /// The key for the player's next entry in a contest. It is theirs alone, and the same until it is used.
  static Task<std::string> ReserveEntryKey(const std::string& lang, int contestNo);

  /// A key that nobody else will make, and that sorts after those made earlier.
  static std::string NewPushKey();
};

}  // namespace kestrapine::platform
