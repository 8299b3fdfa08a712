#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrapine {

/// The placed-flags text: Base64 of an MS-NRBF record of one boolean array. Saves hold it, so its bytes
/// are fixed.
struct QMUtility {
  static std::string SerializeToString(const std::vector<bool>& flags);
  /// Nothing for a text that is not exactly such a record.
  static std::optional<std::vector<bool>> DeserializeFromString(std::string_view text);
};

}  // namespace kestrapine
