/*
 * Checks JSON from outside and throws a Refusal for what does not fit. ParseJson bounds the
 * nesting before it parses, and CheckRecord tests the names before it hands the values to
 * CheckValue. ChildOf and IntegerOf fall back to null and 0 instead, so stored values of any shape
 * can be read without checks.
 */
#include "server/Json.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "server/Limits.h"
#include "server/Refusal.h"

namespace kestrapine::server {
namespace {

std::size_t CountCodePoints(const std::string& text) {
  // Skips the continuation bytes of UTF-8, so a two-byte "é" counts once.
  return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

bool HasType(const Json& value, Field::Type type) {
  switch (type) {
    case Field::Text:
      return value.is_string();
    case Field::Count:
      // The parser stores whole numbers from 0 up as unsigned, so -1 and 1.5 both fail.
      return value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    case Field::Number:
      return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    case Field::Nested:
      return value.is_structured();
  }
  return false;
}

}  // namespace

void CheckNesting(std::string_view text, std::size_t maxDepth) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so `\"` does not end the string. Brackets within strings do
      // not count: `["[["]` has depth 1.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      Require(++depth <= maxDepth, Status::Malformed, "the JSON is nested too deeply");
    } else if ((c == ']' || c == '}') && depth > 0) {
      // The test for 0 above keeps a stray closing bracket from wrapping the unsigned depth; the
      // parser refuses such text later.
      --depth;
    }
  }
}

Json ParseJson(std::string_view text) {
  CheckNesting(text, limits::Depth);
  // The `false` asks for a discarded value instead of the library's own exception.
  Json value = Json::parse(text, nullptr, false);
  // The parser takes a zero byte for the end of the text.
  Require(!value.is_discarded() && text.find('\0') == text.npos, Status::Malformed, "malformed JSON");
  return value;
}

void CheckValue(const Json& value, const Field& field) {
  if (!HasType(value, field.type)) {
    throw Refusal(Status::Malformed, fmt::format("'{}' is missing or of the wrong type", field.name));
  }
  if (value.is_string() && CountCodePoints(value.get_ref<const std::string&>()) > field.maxLength) {
    throw Refusal(Status::TooLarge, fmt::format("'{}' is longer than {}", field.name, field.maxLength));
  }
}

void CheckRecord(const Json& record, std::initializer_list<Field> fields) {
  Require(record.is_object(), Status::Malformed, "an object is expected");
  for (const auto& [name, value] : record.items()) {
    Require(std::ranges::count(fields, name, &Field::name) > 0, Status::Malformed, "unknown field");
  }
  for (const Field& field : fields) {
    const Json& value = ChildOf(record, field.name);
    // A required field that is null or absent goes on to CheckValue, where no type accepts null.
    if (!value.is_null() || field.presence == Field::Required) CheckValue(value, field);
  }
}

const Json& ChildOf(const Json& value, std::string_view name) {
  // Static, so that the returned reference outlives the call. `find` gives the end for anything
  // but an object.
  static const Json absent;
  const auto child = value.find(name);
  return child == value.end() ? absent : *child;
}

std::int64_t IntegerOf(const Json& value) {
  return value.is_number_integer() ? value.get<std::int64_t>() : 0;
}

}  // namespace kestrapine::server
