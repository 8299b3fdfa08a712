#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace kestrapine {

/// Keeps other games out of the data folder, and its stored settings open, for as long as it lives.
/// The system lifts the claim when the process dies.
class DataFolder {
 public:
  /// Makes the folder. Throws when it cannot be written or another game holds it.
  explicit DataFolder(const std::filesystem::path& folder);
  DataFolder(const DataFolder&) = delete;
  ~DataFolder();

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock;
};

}  // namespace kestrapine
