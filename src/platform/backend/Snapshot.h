#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kestrapine::platform {

/// A value that the back end answered with, or a part of one. Copies are cheap, and no reading fails: what
/// is missing or of another kind reads as empty or 0.
class Snapshot {
 public:
  /// Of a node that does not exist.
  Snapshot();

  /// Throws for malformed JSON.
  static Snapshot Parse(std::string_view json);
  /// The same for the answer to a query, [[key, value], ...], whose pairs become the children.
  static Snapshot ParsePairs(std::string_view json);

  /// The name under which its parent holds it.
  const std::string& Key() const { return key; }
  bool Exists() const;
  bool IsText() const;

  Snapshot operator[](const std::string& child) const;
  /// In the back end's order.
  std::vector<Snapshot> Children() const;

  /// Numbers and booleans are written out.
  std::string Text() const;
  /// A number or a numeric text, to the nearest integer with halves going to the even one.
  int Int() const;
  const nlohmann::ordered_json& Value() const { return *value; }

 private:
  using Pointer = std::shared_ptr<const nlohmann::ordered_json>;

  Snapshot(std::string key, Pointer value) : key(std::move(key)), value(std::move(value)) {}

  std::string key;
  Pointer value;
};

/// Never throws: bytes that are not UTF-8 are replaced.
std::string ToJsonText(const nlohmann::ordered_json& value);

}  // namespace kestrapine::platform
