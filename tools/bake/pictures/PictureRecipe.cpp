#include "bake/frame/Plan.h"
#include "content/paint/PictureSet.h"

namespace kestrapine::bake {
namespace {

// Each set is painted again whenever a picture or the painter changes.
const Recipe recipe([](Plan& plan) {
  for (const auto& [name, paint] : content::PictureSet::All())
    plan.Add({name, plan.Sources({"content/pictures", "content/paint"}), paint});
});

}  // namespace
}  // namespace kestrapine::bake
