#pragma once

#include <filesystem>

namespace kestrapine::bake {

/// Adds a modelling tool's file to a baked folder as the last free diorama of level 1, under the file's stem.
/// Throws, leaving the folder as it was, when the model is damaged or breaks a rule.
void ImportOutsideModel(const std::filesystem::path& file, const std::filesystem::path& assets);

}  // namespace kestrapine::bake
