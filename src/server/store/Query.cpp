/*
 * Turns request parameters into a `Query`, refusing unknown names, contradictions and values of
 * the wrong form. The loop relies on the map holding each name at most once, so a field that is
 * already set was set by the rival parameter.
 */
#include "server/store/Query.h"

#include "server/Path.h"
#include "server/Refusal.h"

namespace kestrapine::server {

Query Query::Parse(const std::map<std::string, std::string>& parameters) {
  Require(parameters.contains("order"), Status::Malformed, "a query needs 'order'");
  Query query;
  for (const auto& [name, value] : parameters) {
    if (name == "order") {
      Require(IsPlainKey(value), Status::Malformed, "'order' is 'key' or the name of a child");
      if (value != "key") query.orderChild = value;
    } else if (name == "start" || name == "equal") {
      Require(!query.start, Status::Malformed, "'start' and 'equal' exclude each other");
      query.start = ParseJson(value);
      query.exact = name == "equal";
      Require(query.start->is_primitive(), Status::Malformed, "'start' and 'equal' take a single value");
    } else if (name == "first" || name == "last") {
      Require(!query.limit, Status::Malformed, "'first' and 'last' exclude each other");
      // Text that is not an index becomes 0 and is refused below together with a real 0.
      query.limit = AsIndex(value).value_or(0);
      query.fromEnd = name == "last";
      Require(query.limit > 0u, Status::Malformed, "'first' and 'last' take a positive number");
    } else {
      Require(name == "only" && value == "keys", Status::Malformed, "unknown parameter");
      query.keysOnly = true;
    }
  }
  return query;
}

}  // namespace kestrapine::server
