/*
 * Loads a cell's picture and orders cells by catalogue position.
 */
#include "game/data/DioramaListItemData.h"

#include "game/data/ResourcePath.h"
#include "game/data/SpriteAsset.h"

namespace kestrapine {

std::shared_ptr<Texture> DioramaListItemData::GetSprite() const {
  return SpriteAsset{ResourcePath::GetDioramaIconPath(ID)}.Load();
}

int DioramaListItemData::CompareTo(const DioramaListItemData& other) const {
  const std::vector<std::string> keys = DioramaInfo::Keys();
  // A missing id counts as the end: among three rows, position 1 against a missing id gives 1 - 3
  // = -2.
  return std::find(keys.begin(), keys.end(), ID) - std::find(keys.begin(), keys.end(), other.ID);
}

}  // namespace kestrapine
