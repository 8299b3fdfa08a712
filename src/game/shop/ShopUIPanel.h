#pragma once

#include <map>
#include <vector>

#include "engine/core/Callback.h"
#include "game/data/ShopItemData.h"
#include "game/ui/UIPanel.h"

namespace kestrapine {

class ShopItem;
class ShopItemList;

/// The shop. A row whose currency is cash is granted at a tap, within its limit, and no payment is taken.
class ShopUIPanel : public UIPanel {
 public:
  /// The parent of each list holds its heading too, and is hidden when there are no rows.
  Ref<ShopItemList> packageItemList;
  Ref<ShopItemList> luckyBoxItemList;
  Ref<ShopItemList> resourceItemList;
  /// Covers the panel until its lists are filled.
  Ref<Node> shopLockUI;
  /// Shown when no row is left.
  Ref<Node> soldOutLabel;
  /// Wired by the scene.
  Callback<> showCatalogue;

 protected:
  void OnCreated() override;
  void OnShow() override;
  void OnClose() override { showCatalogue(); }

 private:
  void InitItems();
  void ShowContent();
  /// False when it has no rows.
  bool ShowRows(ShopItemList& list, ShopItemCategory category);
  void OnClickShopItem(ShopItem& cell);
  void BuyShopItem(const ShopItemData& row);
  void OnBoughtItem(const ShopItemData& row);

  std::map<ShopItemCategory, std::vector<const ShopItemData*>> itemTable;
};

}  // namespace kestrapine
