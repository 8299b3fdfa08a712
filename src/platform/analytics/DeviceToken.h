#pragma once

#include <string>

#include "engine/core/Task.h"

namespace kestrapine::platform {

struct DeviceToken {
  /// A random name for this installation, the same in every run.
  static Task<std::string> Request();
};

}  // namespace kestrapine::platform
