#pragma once

#include <filesystem>
#include <string>

namespace kestrapine::platform {

/// Hands a file to another application. A desktop has no application that can be asked for by its id,
/// and its opener takes the file alone.
class ShareSheet {
 public:
  struct Request {
    std::filesystem::path file;
    std::string subject;
    std::string text;
    /// An application's id; empty to let the system choose.
    std::string target;
  };

  /// False when the target is not installed.
  static bool Share(const Request& request);
};

}  // namespace kestrapine::platform
