#pragma once

#include <filesystem>
#include <string>

namespace kestrapine::platform {

/// A file in the data folder that only the user can read, for a secret.
class PrivateFile {
 public:
  explicit PrivateFile(const std::string& name);

  /// Empty when there is no such file. Reading and writing throw when they fail.
  std::string Read() const;
  void Write(std::string_view bytes) const;
  void Remove() const;

 private:
  std::filesystem::path path;
};

}  // namespace kestrapine::platform
