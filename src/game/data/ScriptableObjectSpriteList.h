#pragma once

#include <string_view>
#include <vector>

#include "game/data/SpriteAsset.h"

namespace kestrapine {

struct ScriptableObjectSpriteList {
  std::vector<SpriteAsset> sprites;

  /// Null, with a logged error, for a name that is not in the list.
  std::shared_ptr<Texture> Get(std::string_view name) const;
};

}  // namespace kestrapine
