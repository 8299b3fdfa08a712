/*
 * Reads a temporary folder into Outputs keyed by relative path, so that folders in different
 * places can compare equal.
 */
#pragma once

#include "bake/frame/Disk.h"
#include "bake/frame/Step.h"
#include "tests/support/TempFolder.h"

namespace kestrapine::bake {

inline Outputs ContentsOf(const TempFolder& folder) {
  Outputs contents;
  for (const auto& file : FilesUnder(folder.Path()))
    contents[file.lexically_relative(folder.Path())] = ReadFile(file);
  return contents;
}

}  // namespace kestrapine::bake
