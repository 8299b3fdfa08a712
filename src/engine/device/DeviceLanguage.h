#pragma once

#include <optional>
#include <string>

namespace kestrapine {

/// A language in the two forms that `ApplicationSettings` holds.
struct DeviceLanguage {
  /// What the player has set on this machine; English when that is nothing.
  static DeviceLanguage OfSystem();
  /// From a locale such as "zh_TW".
  static DeviceLanguage OfLocale(const std::string& locale);
  /// From a name such as "Korean", with the locale where it is spoken most.
  static std::optional<DeviceLanguage> Named(const std::string& name);

  std::string name;
  std::string locale;
};

}  // namespace kestrapine
