#pragma once

#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kestrapine::server {

/// Not the ordered kind, whose linear lookups would let a body of many keys take minutes to parse.
using Json = nlohmann::json;

/// Throws a `Refusal` for JSON text that nests deeper. Parsing bears any depth, but copying and writing
/// recurse.
void CheckNesting(std::string_view text, std::size_t maxDepth);

/// Parses text from outside. Throws a `Refusal` when it is malformed or nested too deeply.
Json ParseJson(std::string_view text);

/// What one value from outside has to be.
struct Field {
  enum Type { Text, Count, Number, Nested };
  enum Presence { Optional, Required };

  std::string_view name;
  Type type;
  /// Of a text, in code points.
  std::size_t maxLength = 0;
  Presence presence = Optional;
};

/// Throws a `Refusal` unless the value fits. A nested value is left to the caller.
void CheckValue(const Json& value, const Field& field);

/// Throws a `Refusal` unless the record is an object of these fields only. Null counts as absent.
void CheckRecord(const Json& record, std::initializer_list<Field> fields);

/// A child of any value; null when there is none.
const Json& ChildOf(const Json& value, std::string_view name);

/// 0 for whatever is not a whole number.
std::int64_t IntegerOf(const Json& value);

}  // namespace kestrapine::server
