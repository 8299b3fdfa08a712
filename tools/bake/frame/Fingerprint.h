#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrapine::bake {

/// A digest of everything that a step's result depends on.
class Fingerprint {
 public:
  Fingerprint& Add(std::string_view bytes);
  /// Adds a file, or the relative names and contents of all files under a folder.
  Fingerprint& AddFiles(const std::filesystem::path& path);

  const std::string& Hex() const { return hex; }

 private:
  std::string hex;
};

}  // namespace kestrapine::bake
