#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace kestrapine {

/// Dates and numbers as the device's locale writes them.
class DeviceFormat {
 public:
  /// The numeric date with its full year, and the time to the second.
  static std::string DateAndTime(DateTime value);
  static std::string Date(DateTime value);
  /// Reads what the two above write, and whatever `DateTime::Parse` reads.
  static std::optional<DateTime> ParseDate(std::string_view text);
  /// Reads what the two above write on a device of another locale, such as "ko_KR".
  static std::optional<DateTime> ParseDateAsIn(std::string_view text, const std::string& locale);

  /// With at most that many decimals, halves rounded away from zero, and no separators of thousands.
  static std::string Decimal(double value, int maxDecimals);
};

}  // namespace kestrapine
