/*
 * Finds a picture by name in a linear scan and loads just the match; of two equal names the first
 * wins.
 */
#include "game/data/ScriptableObjectSpriteList.h"

#include "engine/core/Log.h"

namespace kestrapine {

std::shared_ptr<Texture> ScriptableObjectSpriteList::Get(std::string_view name) const {
  for (const SpriteAsset& sprite : sprites) {
    if (sprite.Name() == name) return sprite.Load();
  }
  Log::Error("Scriptable Object에 해당 아이템이 없습니다. {}", name);
  return nullptr;
}

}  // namespace kestrapine
