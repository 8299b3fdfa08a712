#pragma once

#include <map>
#include <optional>
#include <string>

#include "server/Json.h"

namespace kestrapine::server {

/// Some children of a node, in order.
struct Query {
  /// From a request's parameters. Throws a `Refusal` when they are malformed.
  static Query Parse(const std::map<std::string, std::string>& parameters);

  /// The child whose value gives the order, leaving out nodes that lack it. Empty orders by key.
  std::string orderChild;
  /// The least key or value wanted.
  std::optional<Json> start;
  /// Only what equals `start` is wanted.
  bool exact = false;
  std::optional<std::size_t> limit;
  /// The limit keeps the last children rather than the first.
  bool fromEnd = false;
  /// Every value is answered as null.
  bool keysOnly = false;
};

}  // namespace kestrapine::server
