#pragma once

#include <string>

namespace kestrapine::platform {

struct Attribution {
  /// Notes the start of the application. The key is never written down.
  static void Start(const std::string& developerKey, const std::string& appId);
};

}  // namespace kestrapine::platform
