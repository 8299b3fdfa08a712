// The operations of catalogue records that depend on what the player has unlocked.

#include <tuple>

#include "game/data/CategoryItem.h"
#include "game/data/DioramaListItemData.h"
#include "game/player/PlayData.h"

namespace kestrapine {

bool DioramaListItemData::IsLock() const {
  return Level() > 1 && !PlayData::IsUnlockedDiorama(ID);
}

int CategoryItem::ItemSortHelper::Compare(const DioramaItemData& x, const DioramaItemData& y) {
  const auto rank = [](const DioramaItemData& item) {
    const bool isUnlocked = PlayData::IsCompletedColoringItem(item);
    const bool isOwned = PlayData::HasInvenItem(item.GetKey());
    return std::tuple(!isUnlocked, !isOwned, item.order);
  };
  const std::strong_ordering order = rank(x) <=> rank(y);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace kestrapine
