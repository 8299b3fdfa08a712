#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrapine::bake {

/// Throws a ContentError when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Leaves a file that already holds these bytes untouched; else replaces it in one move, making its folder.
/// Returns whether it wrote.
bool WriteIfChanged(const std::filesystem::path& path, std::string_view bytes);

/// Every file under a folder, at any depth, sorted. A missing folder has none.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder);

}  // namespace kestrapine::bake
