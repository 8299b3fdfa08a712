#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrapine {

/// Whole files as byte strings. Both throw a `std::system_error` that names the file.
class Files {
 public:
  static std::string Read(const std::filesystem::path& path);
  /// Makes missing folders. A reader sees the old content or the new, never a part.
  static void Write(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace kestrapine
