/*
 * Keeps a uniquely named temporary folder for the lifetime of one object and can read its files
 * back, keyed by relative path.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

#include "bake/frame/Disk.h"
#include "bake/frame/Step.h"

namespace kestrapine::bake {

/// An empty folder that is removed with this object.
struct ScratchFolder {
  std::filesystem::path path;

  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kestrapine-bake-XXXXXX";
    path = mkdtemp(pattern.data());
  }
  // A copy would remove the folder while the other object still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  Outputs Contents() const {
    Outputs contents;
    for (const auto& file : FilesUnder(path)) contents[file.lexically_relative(path)] = ReadFile(file);
    return contents;
  }
};

}  // namespace kestrapine::bake
