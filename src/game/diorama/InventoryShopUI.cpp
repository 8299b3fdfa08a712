/*
 * Runs the store as strips of tabs above a grid of cells, where each tab choice ends in a new list
 * for the grid. The first strip picks one of two routes. A diorama tab leads straight to its
 * items, while a category tab first fills the subcategory strip, and the two indices together then
 * pick the items. A tap on an owned item goes to the listeners, and a tap on one not yet owned
 * goes through a popup to a purchase that redraws the cell. While a key is awaited, taps on other
 * items do nothing.
 */
#include "game/diorama/InventoryShopUI.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/data/CategoryItem.h"
#include "game/data/DioramaInfo.h"
#include "game/diorama/DioramaCategoryButton.h"
#include "game/diorama/SubCategoryButton.h"
#include "game/player/PlayData.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/Guides.h"
#include "game/ui/PopupManager.h"
#include "game/ui/TabButtonList.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float TabSpacing = 12;
constexpr float IconTabWidth = 100;
constexpr float SubTabHeight = 72;
constexpr std::array TypeTabNames{"byDioramaButton", "byCategoryButton"};
constexpr std::array TypeTabGlyphs{"extension", "category"};

/// Returns the list; `buildTab` fills its one cell.
TabButtonList& AddStrip(Node& parent, const char* name, const Place& place, Insets padding, float tabWidth,
                        const Node::Builder& buildTab) {
  ScrollView& view = Widgets::AddHorizontalList(parent, name, place, padding, TabSpacing);
  buildTab(Widgets::AddArea(*view.content, "item", Place::Width(tabWidth)));
  auto& tabs = view.content->Add<TabButtonList>();
  tabs.scrollRect = view;
  return tabs;
}

void BuildTypeTab(Node& node) {
  TabButton& tab = TabButton::BuildPill(node);
  tab.selectOn->Get<Image>()->color = Theme::Ink;
  tab.OnOffColorObjects = {Widgets::AddIcon(node, "icon", Place::Sized(52, 52), TypeTabGlyphs[0]).GetNode()};
}

// Switches the scroll view's node, because the list itself sits on the content inside it.
void ShowStrip(const TabButtonList& tabs, bool visible) {
  tabs.scrollRect->GetNode().SetActive(visible);
}

// Each record's index is its place in `ids`, counted from 0, so handlers can use it to look up the
// same member in the list that the names came from. With no ids the strip is hidden and nothing is
// selected. Callers fill the next level themselves.
void ShowTabs(TabButtonList& tabs, const std::vector<std::string>& ids) {
  ShowStrip(tabs, !ids.empty());
  std::vector<TabButtonData> records;
  for (const std::string& id : ids) records.push_back({static_cast<int>(records.size()), id});
  tabs.ShowList(records);
  // A strip scrolled along by the player would otherwise open its new tabs partway through.
  UiRect::Of(tabs).SetAnchoredPosition({0, 0});
  if (!ids.empty()) tabs.Select(0);
}

template <class Enum>
std::vector<std::string> NamesOf(const std::vector<Enum>& members) {
  std::vector<std::string> names;
  for (const Enum member : members) names.emplace_back(Enums::Name(member));
  return names;
}

}  // namespace

InventoryShopUI& InventoryShopUI::Build(Node& parent) {
  Node& column = Widgets::AddColumn(parent, "inventoryShop", Place::Fill(), TabSpacing);
  auto& store = column.Add<InventoryShopUI>();
  store.BuildTabs(column);
  ScrollView& view = ItemCard::AddList(column, "shopItemList", Place::Flexible());
  InventoryShopListItem::Build(view);
  store.shopItemList = view.content->Add<InventoryShopList>();
  store.shopItemList->scrollRect = view;
  return store;
}

void InventoryShopUI::BuildTabs(Node& parent) {
  // Two tabs and the gap between them: 2 * 100 + 12 = 212.
  constexpr float TypesWidth = 2 * IconTabWidth + TabSpacing;
  Node& row = Widgets::AddArea(parent, "categoryTabs", Place::Height(Theme::PillHeight));
  categoryTypeList = AddStrip(row, "categoryTypeList", Place::Left(TypesWidth, Theme::Margin), {},
                              IconTabWidth, BuildTypeTab);

  // The diorama and category strips both take this place, so only one of them may be visible at a
  // time. `SelectCategoryType` sees to that.
  const Place rest = Place::Fill({.left = Theme::Margin + TypesWidth + Theme::Gap});
  dioramaCategoryTabList = AddStrip(row, "dioramaCategoryTabList", rest, {.right = Theme::Margin},
                                    DioramaCategoryButton::Width, DioramaCategoryButton::Build);
  categoryTabList =
      AddStrip(row, "categoryTabList", rest, {}, IconTabWidth, CategoryButton::Build<CategoryButton>);
  subCategoryTabList =
      AddStrip(parent, "subCategoryTabList", Place::Height(SubTabHeight), Insets::Sides(Theme::Margin),
               IconTabWidth, CategoryButton::Build<SubCategoryButton>);
}

void InventoryShopUI::Show() {
  // Marking the tab and filling the strips are separate steps. `onShow` comes last, after the
  // first diorama's list has been handed to the grid.
  categoryTypeList->Select(ByDiorama);
  SelectCategoryType(ByDiorama);
  onShow();
}

// Looks only through the cells of the present list, so an item that is not in it needs no special
// care.
void InventoryShopUI::UpdateShopItem(const std::string& key) {
  for (InventoryShopListItem* cell : shopItemList->GetList()) {
    if (cell->Data->GetKey() == key) cell->UpdateUI();
  }
}

void InventoryShopUI::SetCategoryViewInteractable(bool value) {
  // The tabs are there once the store has been on stage.
  for (TabButton* tab : categoryTypeList->GetList()) {
    // `ShowTabs` numbers the tabs 0 and 1, in the order of `CategoryType`.
    if (tab->Data.index == ByCategory) tab->SetInteractable(value);
  }
}

// A tap on the awaited item does not end the wait here. The key and the locked strips stay until
// the next call.
void InventoryShopUI::WaitForSelectItem(const std::string& key, Callback<> onSelect) {
  waitForItem = key;
  onSelectWaitForItem = std::move(onSelect);
  // Both strips stay locked while a key is awaited, so that they cannot replace the list that
  // holds the item.
  dioramaCategoryTabList->interatable = categoryTypeList->interatable = key.empty();
  // At most one pointer exists. The old one goes even when the new key finds no cell.
  if (highlighter) std::exchange(highlighter, nullptr)->Destroy();

  // Only the present list is searched. If the item is not in it, the wait still holds, but nothing
  // points at it.
  const auto isAwaited = [&key](const InventoryShopListItem& cell) { return cell.Data->GetKey() == key; };
  // The hand comes from the left, high on the picture, since from below it would hide the count and the
  // price, and the next cell would be drawn over it from the right.
  if (const InventoryShopListItem* cell = shopItemList->FindItem(isAwaited))
    highlighter =
        Guides::AddPointer(cell->GetNode(), {.at = {0.1f, 0.78f}, .reach = Guides::Reach::FromLeft});
}

void InventoryShopUI::OnCreated() {
  // Connected before the tabs are made below, so that both get their names and glyphs from their
  // index.
  categoryTypeList->onInitItem.Connect(this, [](TabButton& tab) {
    tab.GetNode().name = TypeTabNames.at(tab.Data.index);
    Widgets::IconOf(tab).SetGlyph(TypeTabGlyphs.at(tab.Data.index));
  });
  // What counts here is that there are two entries, since this strip's handlers read the index and
  // not the id.
  ShowTabs(*categoryTypeList, {"", ""});

  categoryTypeList->onClickItem.Connect(this, [this](TabButton& tab) { SelectCategoryType(tab.Data.index); });
  dioramaCategoryTabList->onClickItem.Connect(this,
                                              [this](TabButton& tab) { SelectDioramaCategory(tab.Data.id); });
  categoryTabList->onClickItem.Connect(this, [this](TabButton& tab) { ShowSubCategory(tab.Data.index); });
  // A subcategory's index means something only within its category, so the category is read from
  // the tab that is selected at the time of the tap.
  subCategoryTabList->onClickItem.Connect(this, [this](TabButton& tab) {
    OnSubCategoryClick(categoryTabList->SelectedItem()->Data.index, tab.Data.index);
  });
  shopItemList->onClickItem.Connect(this, &InventoryShopUI::OnClickItem);
}

// Hides all three strips first, and the chosen route then shows those that it fills. The diorama
// route leaves the subcategory strip hidden.
void InventoryShopUI::SelectCategoryType(int index) {
  for (const auto& tabs : {dioramaCategoryTabList, categoryTabList, subCategoryTabList})
    ShowStrip(*tabs, false);
  index == ByDiorama ? InitDioramaCategory() : InitCategory();
}

void InventoryShopUI::InitDioramaCategory() {
  std::vector<std::string> ids;
  for (const DioramaInfo* info : DioramaInfo::All()) {
    // A basic diorama is listed in any case; another must be both visible and unlocked.
    if (info->isBasic || (info->IsVisible() && PlayData::IsUnlockedDiorama(info->ID)))
      ids.push_back(info->ID);
  }
  ShowTabs(*dioramaCategoryTabList, ids);
  SelectDioramaCategory(ids.empty() ? "" : ids.front());
}

void InventoryShopUI::SelectDioramaCategory(const std::string& dioramaID) {
  shopItemList->ShowList(CategoryItem::GetItems(dioramaID));
}

void InventoryShopUI::InitCategory() {
  ShowTabs(*categoryTabList, NamesOf(Enums::Get<Category>()));
  ShowSubCategory(0);
}

// A category without subcategories gets no strip, and the 0 passed on is then ignored.
void InventoryShopUI::ShowSubCategory(int index) {
  ShowTabs(*subCategoryTabList, NamesOf(Categories::GetsSubCategories(index)));
  OnSubCategoryClick(index, 0);
}

// For example, 2 and 1 take the items of the third category and keep those of its second
// subcategory. Without subcategories all the category's items stay, and `subIndex` is not read.
void InventoryShopUI::OnSubCategoryClick(int mainIndex, int subIndex) {
  CategoryItem::Items items = CategoryItem::GetItems(Enums::Get<Category>().at(mainIndex));
  const std::vector<SubCategory>& kinds = Categories::GetsSubCategories(mainIndex);
  if (!kinds.empty()) {
    std::erase_if(items, [kind = kinds.at(subIndex)](const DioramaItemData* item) {
      return item->subcategory != kind;
    });
  }
  // Items that the helper ranks as equal keep their order.
  std::ranges::stable_sort(items, CategoryItem::ItemSortHelper());
  shopItemList->ShowList(items);
}

// The checks run from the awaited key, through whether the item has been coloured, to whether it
// is owned. An item not yet coloured can be neither chosen nor bought.
void InventoryShopUI::OnClickItem(InventoryShopListItem& item) {
  const DioramaItemData& data = *item.Data;
  if (!waitForItem.empty() && waitForItem != data.GetKey()) return;
  const bool isUnlocked = PlayData::IsCompletedColoringItem(data);
  Log::Info("isUnlocked: {}", isUnlocked ? "True" : "False");
  if (!isUnlocked) return;

  if (PlayData::HasInvenItem(data.GetKey())) {
    onSelectItem(data);
    // Runs after `onSelectItem`, for each tap on an owned item that gets this far, whether or not
    // a key is awaited.
    onSelectWaitForItem();
    return;
  }
  // The answer comes later and refers to `data`, so the item's data must still exist then. The
  // cell is not captured, since it may show another item by that time.
  PopupManager::Instance()->ConfirmBuyItem(data, 0, {this, [this, &data](int count) { Buy(data, count); }});
}

void InventoryShopUI::Buy(const DioramaItemData& item, int count) {
  // Holds a copy of the key, so that it does not depend on `item` when the purchase ends.
  const auto onBought = [this, key = item.GetKey(), count] {
    // Nothing else would write it if the player now left without placing the item.
    PlayData::AutoSave();
    UpdateShopItem(key);
    const std::vector<EventParam> purchase{{"id", key}, {"count", count}};
    AnalyticsManager::LogEvent("item_buy_mydiorama", purchase);
    AnalyticsManager::LogEventCustom("c_item_buy_mydiorama", purchase);
  };
  const auto onFailed = [](const std::string& error) { PopupManager::Instance()->AlertBuyFail(error); };
  PlayData::PurchaseItem(item, count, {this, onBought}, {this, onFailed});
}

}  // namespace kestrapine
