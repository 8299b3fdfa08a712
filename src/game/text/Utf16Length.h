#pragma once

#include <string_view>

namespace kestrapine {

/// A character beyond the basic plane counts as two, so one emoji is long enough for a name or a comment.
constexpr int Utf16Length(std::string_view utf8) {
  int units = 0;
  for (const unsigned char byte : utf8) {
    const bool beginsCharacter = (byte & 0xC0) != 0x80;
    const bool needsPair = byte >= 0xF0;
    units += beginsCharacter + needsPair;
  }
  return units;
}

}  // namespace kestrapine
