#pragma once

#include <string>
#include <vector>

#include "server/Json.h"
#include "server/Path.h"
#include "server/store/Query.h"
#include "server/store/Transaction.h"

namespace kestrapine::server {

/// A new value for a node. Null removes it.
struct Change {
  Path path;
  Json value;
};

/// The JSON database, as one transaction sees it. Each leaf is a row; a list counts as one leaf, and an
/// object without leaves does not exist. It checks no rights.
class Tree {
 public:
  /// A read of more leaves than `maxLeaves` throws a `Refusal`.
  explicit Tree(Transaction& transaction, std::size_t maxLeaves = NoLimit);

  /// JSON text with children in key order, "null" for a missing node. The path may lead into a list.
  std::string ReadText(const Path& path);
  Json Read(const Path& path);
  bool Exists(const Path& path);

  /// The JSON text [[key, value], ...]. Its cost follows the size of the answer, not of the node. Throws a
  /// `Refusal` for an order by a child where no index serves it.
  std::string Select(const Path& path, const Query& query);

  /// One field of every child that has it, by the child's key. The path must be orderable.
  std::vector<std::pair<std::string, Json>> ReadField(const Path& parent, std::string_view field);

  /// Replaces nodes, none of which may lie inside another.
  void Write(const std::vector<Change>& changes);

  /// Quicker than `Write` for many values, where each is a leaf that replaces a leaf or nothing.
  void WriteLeaves(const std::vector<Change>& changes);

 private:
  static constexpr std::size_t NoLimit = 1'000'000'000;

  std::vector<Row> ReadLeaves(const std::string& prefix);
  std::string SelectByKey(const Path& path, const Query& query);
  std::string SelectByChild(const Path& path, const Query& query);
  /// Counts rows against the limit.
  void Spend(std::size_t leaves);

  Transaction& transaction;
  std::size_t leavesLeft;
};

}  // namespace kestrapine::server
