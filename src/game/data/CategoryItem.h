#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/DioramaItemData.h"

namespace kestrapine {

/// The item store's index of the item table.
class CategoryItem {
 public:
  using Items = std::vector<const DioramaItemData*>;

  /// The store's order: owned items, then the other unlocked ones, then the locked, each by `order`.
  /// Defined with the player's state.
  struct ItemSortHelper {
    /// Negative when `x` comes first.
    static int Compare(const DioramaItemData& x, const DioramaItemData& y);
    bool operator()(const DioramaItemData* x, const DioramaItemData* y) const { return Compare(*x, *y) < 0; }
  };

  static void InitItemTable(const std::vector<DioramaData>& dioramas);
  static void SetItems(Category target, Items list) { itemsByCategory[target] = std::move(list); }

  /// The index's own list, which the store sorts in place.
  static Items& GetItems(Category category) { return itemsByCategory[category]; }
  /// A diorama's items, light and backdrops in the store's order; none for an unknown id.
  static Items GetItems(const std::string& dioramaID);

 private:
  static inline std::map<Category, Items> itemsByCategory;
};

}  // namespace kestrapine
