#pragma once

#include <string>

#include "game/diorama/InventoryShopListItem.h"
#include "game/ui/ListUI.h"

namespace kestrapine {

class TabButtonList;

using InventoryShopList = ListUI<InventoryShopListItem, const DioramaItemData*>;

/// The editor's item store, which lists items by diorama or by category, and sells what is not owned.
class InventoryShopUI : public Component {
 public:
  /// The player tapped an item that they own.
  Callback<const DioramaItemData&> onSelectItem;
  Callback<> onShow;

  /// Fills `parent`.
  static InventoryShopUI& Build(Node& parent);

  /// Starts at the first diorama.
  void Show();
  /// Redraws the cells of that item.
  void UpdateShopItem(const std::string& key);

  void SetCategoryViewInteractable(bool value);
  /// Points at one item, and lets no other answer. An empty key ends the wait.
  void WaitForSelectItem(const std::string& key, Callback<> onSelect);

 protected:
  void OnCreated() override;

 private:
  enum CategoryType { ByDiorama, ByCategory };

  void BuildTabs(Node& parent);

  void SelectCategoryType(int index);
  void InitDioramaCategory();
  void SelectDioramaCategory(const std::string& dioramaID);
  void InitCategory();
  void ShowSubCategory(int index);
  void OnSubCategoryClick(int mainIndex, int subIndex);

  void OnClickItem(InventoryShopListItem& item);
  void Buy(const DioramaItemData& item, int count);

  Ref<TabButtonList> categoryTypeList;
  Ref<TabButtonList> dioramaCategoryTabList;
  Ref<TabButtonList> categoryTabList;
  Ref<TabButtonList> subCategoryTabList;
  Ref<InventoryShopList> shopItemList;

  std::string waitForItem;
  Callback<> onSelectWaitForItem;
  Ref<Node> highlighter;
};

}  // namespace kestrapine
