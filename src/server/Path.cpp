/*
 * Turns text into checked database paths, and makes and reads back keys that sort by time.
 * Whatever adds a key to a path goes through Append, which refuses bad keys and excess depth, so
 * the other methods can rely on plain keys. NewPushKey shares its latest time between threads
 * behind a mutex.
 */
#include "server/Path.h"

#include <algorithm>
#include <charconv>
#include <mutex>

#include <fmt/format.h>

#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/Secrets.h"

namespace kestrapine::server {
namespace {

// Eighteen digits fit a 64-bit integer whatever they are, so AsIndex needs no overflow check.
constexpr std::size_t MaxIndexDigits = 18;
constexpr std::size_t PushKeyRandomBytes = 6;
constexpr char PushKeyMark = 'k';
constexpr std::size_t PushKeyTimeDigits = 12;

bool IsKeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

bool IsPlainKey(std::string_view key) {
  return !key.empty() && key.size() <= limits::KeyLength && std::ranges::all_of(key, IsKeyCharacter);
}

std::optional<std::int64_t> AsIndex(std::string_view key) {
  if (key.empty() || key.size() > MaxIndexDigits || key[0] == '-') return std::nullopt;
  if (key[0] == '0' && key.size() > 1) return std::nullopt;
  std::int64_t index = 0;
  // Parsing must reach the end: "12a" stops at the "a" and is no index.
  if (std::from_chars(key.begin(), key.end(), index).ptr != key.end()) return std::nullopt;
  return index;
}

std::string NewPushKey(Time now) {
  static std::mutex mutex;
  static Time latest;
  const std::scoped_lock lock(mutex);
  // One tick past the last key when the clock stands still or goes back, so that keys from this
  // process keep rising.
  latest = std::max(now, latest + Time::duration(1));
  return PushKeyAt(latest);
}

std::string PushKeyAt(Time made) {
  // Padding to a fixed width makes the order of the text that of the times.
  return fmt::format("{}{:0{}x}{}", PushKeyMark, made.time_since_epoch().count(), PushKeyTimeDigits,
                     RandomHex(PushKeyRandomBytes));
}

std::optional<Time> TimeOfPushKey(std::string_view key) {
  const auto isHexDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  if (key.size() != 1 + PushKeyTimeDigits + 2 * PushKeyRandomBytes || key[0] != PushKeyMark ||
      !std::ranges::all_of(key.substr(1), isHexDigit)) {
    return std::nullopt;
  }
  std::int64_t count = 0;
  std::from_chars(key.data() + 1, key.data() + 1 + PushKeyTimeDigits, count, 16);
  return Time(Time::duration(count));
}

Path::Path(std::initializer_list<std::string_view> keys) {
  for (std::string_view key : keys) Append(key);
}

Path Path::Parse(std::string_view text) {
  Path path;
  if (text.starts_with('/')) text.remove_prefix(1);
  while (!text.empty()) {
    const std::string_view key = text.substr(0, text.find('/'));
    path.Append(key);
    // The last key has no slash behind it to remove. In "a//b" the rest is "/b", whose empty key
    // Append refuses.
    text.remove_prefix(std::min(key.size() + 1, text.size()));
  }
  return path;
}

Path Path::operator/(std::string_view key) const {
  Path path = *this;
  path.Append(key);
  return path;
}

Path Path::operator/(const Path& rest) const {
  Path path = *this;
  for (const std::string& key : rest.keys) path.Append(key);
  return path;
}

Path Path::First(std::size_t count) const {
  Path path = *this;
  // Without the minimum, a larger count would add empty keys.
  path.keys.resize(std::min(count, Depth()));
  return path;
}

bool Path::StartsWith(const Path& ancestor) const {
  // The depths come first, since std::equal reads as many keys here as the ancestor has.
  return ancestor.Depth() <= Depth() && std::equal(ancestor.keys.begin(), ancestor.keys.end(), keys.begin());
}

bool Path::Matches(std::initializer_list<std::string_view> pattern) const {
  return std::ranges::equal(
      pattern, keys, [](std::string_view wanted, const auto& key) { return wanted == "*" || wanted == key; });
}

std::string Path::ToString() const {
  return fmt::to_string(fmt::join(keys, "/"));
}

void Path::Append(std::string_view key) {
  Require(IsPlainKey(key), Status::Malformed, "a key must be 1 to 64 letters, digits, '-' or '_'");
  Require(Depth() < limits::Depth, Status::Malformed, "the path is too deep");
  keys.emplace_back(key);
}

}  // namespace kestrapine::server
