/*
 * Resolves a picture's path to its name or its texture; an empty path returns null without asking
 * Resources.
 */
#include "game/data/SpriteAsset.h"

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "game/data/ResourcePath.h"

namespace kestrapine {

std::string SpriteAsset::Name() const {
  return ResourcePath::NameOf(path);
}

std::shared_ptr<Texture> SpriteAsset::Load() const {
  return path.empty() ? nullptr : Resources::Load<Texture>(path);
}

}  // namespace kestrapine
