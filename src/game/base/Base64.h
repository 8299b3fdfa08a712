#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrapine {

/// The standard alphabet, padded with "=".
struct Base64 {
  /// Without line breaks.
  static std::string Encode(std::string_view bytes);
  /// Skips white space; nothing for any other text that is not Base64.
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace kestrapine
