#include "bake/frame/Plan.h"

namespace kestrapine::bake {
namespace {

std::vector<void (*)(Plan&)>& Recipes() {
  static std::vector<void (*)(Plan&)> recipes;
  return recipes;
}

}  // namespace

Fingerprint Plan::Sources(std::initializer_list<std::string_view> paths) const {
  Fingerprint fingerprint;
  for (std::string_view path : paths) fingerprint.AddFiles(root / path);
  return fingerprint;
}

Plan Plan::FromRecipes(const std::filesystem::path& root) {
  Plan plan{.root = root};
  for (auto addSteps : Recipes()) addSteps(plan);
  return plan;
}

Recipe::Recipe(void (*addSteps)(Plan&)) {
  Recipes().push_back(addSteps);
}

}  // namespace kestrapine::bake
