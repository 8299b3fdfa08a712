#include <nlohmann/json.hpp>

#include "bake/frame/Disk.h"
#include "bake/frame/Plan.h"
#include "content/kit/ContentError.h"

namespace kestrapine::bake {

namespace {

// These settings assets are written by hand, and baked as they stand.
const Recipe recipe([](Plan& plan) {
  plan.Add({"settings", plan.Sources({"content/settings", "tools/bake/settings"}),
            [folder = plan.root / "content/settings"](Outputs& outputs) {
              for (const auto& file : FilesUnder(folder)) {
                const std::string name = file.lexically_relative(folder);
                outputs[name] = ReadFile(file);
                content::Require(nlohmann::json::accept(outputs[name]), "{} is not JSON", name);
              }
            }});
});

}  // namespace

}  // namespace kestrapine::bake
