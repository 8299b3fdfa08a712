#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Timestamps.h"

namespace kestrapine::server {

/// One to 64 ASCII letters, digits, "-" and "_".
bool IsPlainKey(std::string_view key);

/// The number that a key spells in decimal, with no sign or leading zero.
std::optional<std::int64_t> AsIndex(std::string_view key);

/// A key that nobody else will make, and that sorts after those made earlier.
std::string NewPushKey(Time now);

/// The key that `NewPushKey` makes at `made`, without its promise to follow those made earlier.
std::string PushKeyAt(Time made);

/// When a key of the form that `NewPushKey` makes was made; nothing for any other key.
std::optional<Time> TimeOfPushKey(std::string_view key);

/// A place in the database. Every key in it is plain: whatever would add another throws a `Refusal`.
class Path {
 public:
  Path() = default;
  Path(std::initializer_list<std::string_view> keys);

  /// Keys between slashes. A leading or trailing slash means nothing.
  static Path Parse(std::string_view text);

  Path operator/(std::string_view key) const;
  Path operator/(const Path& rest) const;
  const std::string& operator[](std::size_t index) const { return keys[index]; }
  bool operator==(const Path&) const = default;

  const std::vector<std::string>& Keys() const { return keys; }
  std::size_t Depth() const { return keys.size(); }
  Path First(std::size_t count) const;
  bool StartsWith(const Path& ancestor) const;
  /// Whether the path has this many keys and equals them, "*" standing for any.
  bool Matches(std::initializer_list<std::string_view> pattern) const;
  std::string ToString() const;

 private:
  void Append(std::string_view key);

  std::vector<std::string> keys;
};

}  // namespace kestrapine::server
