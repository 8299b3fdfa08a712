/*
 * Gathers a bake's steps by calling every registered function on a new plan.
 */
#include "bake/frame/Plan.h"

namespace kestrapine::bake {
namespace {

// Recipes register while globals are still being built, in no set order between source files. A
// static inside a function is made on first use, so the list exists for whichever comes first.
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

Fingerprint Plan::Program() {
  // On Linux this path leads to the running executable, so building it again changes the time.
  const auto linked = std::filesystem::last_write_time("/proc/self/exe");
  return Fingerprint().Add(std::to_string(linked.time_since_epoch().count()));
}

Plan Plan::FromRecipes(const std::filesystem::path& root, const std::filesystem::path& assets) {
  Plan plan{.root = root, .assets = assets};
  for (auto addSteps : Recipes()) addSteps(plan);
  return plan;
}

Recipe::Recipe(void (*addSteps)(Plan&)) {
  Recipes().push_back(addSteps);
}

}  // namespace kestrapine::bake
