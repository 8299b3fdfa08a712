#pragma once

#include <string>

#include "engine/core/Task.h"

namespace kestrapine::platform {

/// The back end's files, as the current user. A request for a location that is not plain is never sent,
/// and fails.
class FileStore {
 public:
  /// Plain keys between slashes, and ".png".
  static bool IsPlainLocation(std::string_view location);

  static Task<std::string> Get(const std::string& location);
  static Task<> Put(const std::string& location, std::string bytes);
  static Task<> Delete(const std::string& location);
};

}  // namespace kestrapine::platform
