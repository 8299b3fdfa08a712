/*
 * Writes the flags as a fixed preamble, one byte for each flag and an end byte, all in Base64.
 * Reading rebuilds the preamble that such a text must have and compares, so both directions rest
 * on the same Preamble.
 */
#include "game/puzzle/QMUtility.h"

#include "game/base/Base64.h"

namespace kestrapine {
namespace {

constexpr char HeaderRecord = 0x00;
constexpr char PrimitiveArrayRecord = 0x0F;
constexpr char BooleanType = 0x01;
constexpr char MessageEnd = 0x0B;
constexpr std::int32_t ArrayId = 1;
constexpr std::int32_t NoHeaders = -1;
constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;

void AppendInt32(std::string& bytes, std::int32_t value) {
  // Lowest byte first: 300 becomes 2C 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
}

/// All that stands before the flags.
std::string Preamble(std::size_t flagCount) {
  std::string bytes{HeaderRecord};
  for (const std::int32_t field : {ArrayId, NoHeaders, MajorVersion, MinorVersion}) AppendInt32(bytes, field);
  bytes += PrimitiveArrayRecord;
  AppendInt32(bytes, ArrayId);
  AppendInt32(bytes, flagCount);
  return bytes + BooleanType;
}

}  // namespace

std::string QMUtility::SerializeToString(const std::vector<bool>& flags) {
  std::string bytes = Preamble(flags.size());
  bytes.append(flags.begin(), flags.end());
  return Base64::Encode(bytes + MessageEnd);
}

std::optional<std::vector<bool>> QMUtility::DeserializeFromString(std::string_view text) {
  const std::optional<std::string> bytes = Base64::Decode(text);
  // The count takes four bytes whatever its value, so the preamble is 27 bytes long for any number
  // of flags.
  const std::size_t start = Preamble(0).size();
  if (!bytes || bytes->size() <= start || bytes->back() != MessageEnd) return std::nullopt;
  // The count follows from the length, so 31 bytes must announce 3 flags. At 28 bytes the result
  // is an empty list, not nullopt.
  if (!bytes->starts_with(Preamble(bytes->size() - start - 1))) return std::nullopt;
  return std::vector<bool>(bytes->begin() + start, bytes->end() - 1);
}

}  // namespace kestrapine
