/*
 * Encodes paths and JSON values as texts whose byte order is the order of the tree and of its
 * index. A path is its encoded keys joined, so a subtree is one range from its prefix up to
 * `After` of it. An index row's text is `OrderingPrefix`, then `EncodeValue`, then the child's
 * encoded key.
 */
#include "server/store/RowKeys.h"

#include <bit>

#include <fmt/core.h>

#include "server/Secrets.h"

namespace kestrapine::server::rowkeys {
namespace {

/// Begins an integer key, and is followed by a letter for the number of digits.
constexpr char IndexMark = '#';
/// Texts that agree this far count as equal, since an index row has a size limit.
constexpr std::size_t ComparedTextBytes = 256;

std::uint64_t SortableBits(double number) {
  constexpr std::uint64_t Sign = std::uint64_t{1} << 63;
  const auto bits = std::bit_cast<std::uint64_t>(number == 0 ? 0.0 : number);
  // Negative numbers are inverted, so that larger magnitudes sort lower; the others get the top
  // bit. -1 gives 400fffffffffffff and 1 gives bff0000000000000.
  return bits & Sign ? ~bits : bits | Sign;
}

}  // namespace

std::string Encode(std::string_view key) {
  std::string encoded;
  // The letter makes shorter numbers sort first: 7 becomes `#b7,` and 10 becomes `#c10,`.
  if (AsIndex(key)) encoded = {IndexMark, static_cast<char>('a' + key.size())};
  return encoded.append(key) + KeyEnd;
}

std::string Encode(const Path& path) {
  std::string encoded;
  for (const std::string& key : path.Keys()) encoded += Encode(key);
  return encoded;
}

std::string_view Decode(std::string_view encodedKey) {
  encodedKey.remove_suffix(1);
  return encodedKey.substr(encodedKey[0] == IndexMark ? 2 : 0);
}

std::string_view FirstKey(std::string_view encoded) {
  return encoded.substr(0, encoded.find(KeyEnd) + 1);
}

std::string After(std::string_view prefix) {
  return std::string(prefix) + '~';
}

bool IsOrderable(const Path& path) {
  return path.Matches({"meta", "*", "*"}) || path.Matches({"likes", "*", "*"}) ||
         path.Matches({"gifts", "*"});
}

std::string OrderingPrefix(const Path& parent, std::string_view field) {
  return Encode(parent) + Encode(field);
}

std::string EncodeValue(const Json& value) {
  if (value.is_null()) return "0,";
  if (value.is_boolean()) return value.get<bool>() ? "2," : "1,";
  if (value.is_number()) return fmt::format("3{:016x},", SortableBits(value.get<double>()));
  if (!value.is_string()) return "5,";
  return fmt::format("4{},", ToHex(value.get<std::string_view>().substr(0, ComparedTextBytes)));
}

}  // namespace kestrapine::server::rowkeys
