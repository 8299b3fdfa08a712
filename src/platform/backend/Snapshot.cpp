/*
 * Gives read-only views into a parsed JSON tree. Parsing creates the tree, and the views of its
 * children share ownership of it, so a child outlives the snapshot it came from. A missing child
 * leads to a shared null value, so lookups can be chained without checks.
 */
#include "platform/backend/Snapshot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "server/Json.h"

namespace kestrapine::platform {
namespace {

using Json = nlohmann::ordered_json;

/// Beyond anything that the back end stores, and far short of what would overflow the stack.
constexpr std::size_t MaxNesting = 32;

Json ParseShallow(std::string_view json) {
  // Runs on the text, before the parser builds anything from it.
  server::CheckNesting(json, MaxNesting);
  return Json::parse(json);
}

}  // namespace

Snapshot::Snapshot() {
  static const Pointer null = std::make_shared<Json>();
  value = null;
}

Snapshot Snapshot::Parse(std::string_view json) {
  return {"", std::make_shared<Json>(ParseShallow(json))};
}

Snapshot Snapshot::ParsePairs(std::string_view json) {
  const auto children = std::make_shared<Json>();
  Json pairs = ParseShallow(json);
  // Throws when the answer is not an array. [["b", 1], ["a", 2]] gives the children b and a in
  // that order, as ordered_json keeps insertion order. An empty list leaves null, so Exists is
  // false.
  for (Json& pair : pairs.get_ref<Json::array_t&>())
    (*children)[pair.at(0).get<std::string>()] = std::move(pair.at(1));
  return {"", children};
}

bool Snapshot::Exists() const {
  return !value->is_null();
}

bool Snapshot::IsText() const {
  return value->is_string();
}

Snapshot Snapshot::operator[](const std::string& child) const {
  const auto found = value->find(child);
  // The pointer refers to the child but counts as an owner of the whole tree. In anything but an
  // object, find gives end.
  return {child, found == value->end() ? Snapshot().value : Pointer(value, &*found)};
}

std::vector<Snapshot> Snapshot::Children() const {
  std::vector<Snapshot> children;
  if (!value->is_structured()) return children;
  // Elements of an array get their index as key: "0", "1" and so on.
  for (const auto& child : value->items()) children.push_back({child.key(), Pointer(value, &child.value())});
  return children;
}

std::string Snapshot::Text() const {
  if (IsText()) return value->get<std::string>();
  return value->is_number() || value->is_boolean() ? value->dump() : "";
}

int Snapshot::Int() const {
  const std::string text = Text();
  double number = 0;
  // Text that does not start with a number leaves 0, and "12abc" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), number);
  // The text "nan" parses as a number, but has no int to convert to.
  if (std::isnan(number)) return 0;
  using Limits = std::numeric_limits<int>;
  // 2.5 gives 2 and 1e12 gives 2147483647; clamping comes first because converting a double out of
  // range is undefined.
  return static_cast<int>(std::clamp<double>(std::nearbyint(number), Limits::min(), Limits::max()));
}

std::string ToJsonText(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kestrapine::platform
