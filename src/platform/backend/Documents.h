#pragma once

#include <chrono>
#include <string>

#include "engine/core/Task.h"
#include "platform/backend/Snapshot.h"
#include "platform/config/RemoteConfig.h"

namespace kestrapine::platform {

/// What the back end tells anyone. An address is a path on it, such as "/notice.json".
class Documents {
 public:
  /// Costs the back end nothing to answer.
  static constexpr const char* EmptyAddress = "/health";

  static Task<Snapshot> Fetch(const std::string& address);
  /// The Date header of the answer; fails when there is none.
  static Task<std::chrono::system_clock::time_point> FetchTime(const std::string& address = EmptyAddress);
  /// What `RemoteConfig::source` should be.
  static Task<RemoteConfig::Values> FetchConfig();
};

}  // namespace kestrapine::platform
