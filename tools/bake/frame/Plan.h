#pragma once

#include <filesystem>
#include <initializer_list>
#include <vector>

#include "bake/frame/Step.h"

namespace kestrapine::bake {

/// The steps of one bake, gathered from every `Recipe`.
struct Plan {
  /// The repository's root.
  std::filesystem::path root;
  /// The baked folder.
  std::filesystem::path assets;
  std::vector<Step> steps;

  void Add(Step step) { steps.push_back(std::move(step)); }
  /// The fingerprint of files and folders named from the root.
  Fingerprint Sources(std::initializer_list<std::string_view> paths) const;

  /// Changes whenever the baker itself does; for quick steps that depend on much of its code.
  static Fingerprint Program();

  static Plan FromRecipes(const std::filesystem::path& root, const std::filesystem::path& assets);
};

/// Enters a function that adds steps to every plan. Define one at namespace scope beside the steps:
///
///     const Recipe recipe([](Plan& plan) {
///       plan.Add({"chime", plan.Sources({"content/chime"}), [](Outputs& outputs) { ... }});
///     });
///
/// The function runs at every bake, so slow work belongs in the steps.
struct Recipe {
  explicit Recipe(void (*addSteps)(Plan&));
};

}  // namespace kestrapine::bake
