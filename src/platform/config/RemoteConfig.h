#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Task.h"

namespace kestrapine::platform {

/// Settings that the back end can change. Nothing is cached: every fetch asks.
class RemoteConfig {
 public:
  using Values = std::map<std::string, std::string>;

  /// Asks the back end. While it is empty every fetch fails.
  static inline std::function<Task<Values>()> source;

  static void SetDefaults(Values values) { defaults = std::move(values); }
  /// A developer's fetches are logged.
  static void SetDeveloperMode(bool enabled) { isDeveloperMode = enabled; }

  /// What arrives has no effect until `Activate`.
  static Task<Values> Fetch();
  /// Whether there were newly fetched values to make active.
  static bool Activate();
  /// The active value, else the default, else empty.
  static std::string GetValue(const std::string& key);

 private:
  static inline Values defaults;
  static inline Values active;
  static inline std::optional<Values> fetched;
  static inline bool isDeveloperMode = false;
};

}  // namespace kestrapine::platform
