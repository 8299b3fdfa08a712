#include "server/Names.h"

#include <algorithm>
#include <array>

namespace kestrapine::server {
namespace {

/// U+202A to U+202E, the embeddings and overrides, and U+2066 to U+2069, the isolates, in UTF-8. Valid
/// UTF-8 holds these bytes, as it holds those below 0x20 and 0x7F, only where it means these characters.
constexpr std::array<std::string_view, 9> DirectionMarks = {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E",
                                                            "\u2066", "\u2067", "\u2068", "\u2069"};

bool IsControl(char byte) {
  return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F;
}

}  // namespace

bool IsShowableName(std::string_view utf8) {
  return std::ranges::none_of(utf8, IsControl) &&
         std::ranges::none_of(DirectionMarks, [utf8](std::string_view mark) {
           return utf8.find(mark) != std::string_view::npos;
         });
}

}  // namespace kestrapine::server
