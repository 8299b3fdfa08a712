#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrapine::platform {

struct EventParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};
using EventParameters = std::vector<EventParameter>;

/// Where everything that a phone would send to third parties ends up: a file in the data folder with one
/// JSON object to a line. It never leaves the device.
struct EventJournal {
  /// At this size the older half is dropped.
  static constexpr std::size_t MaxBytes = 256 * 1024;

  static std::filesystem::path Path();
  /// An event that cannot be written is lost in silence.
  static void Append(std::string_view service, std::string_view event,
                     const EventParameters& parameters = {});
};

}  // namespace kestrapine::platform
