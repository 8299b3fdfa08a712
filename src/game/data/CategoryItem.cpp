/*
 * Builds the store's lists of items per category and gathers the items that belong to one diorama.
 * The lists hold bare pointers to records owned elsewhere. DioramaItemData::InitTable must have
 * classified the records first, because the lists are divided by category and sorted by `order`.
 */
#include "game/data/CategoryItem.h"

#include "engine/core/Application.h"
#include "game/data/DioramaData.h"
#include "game/data/DioramaInfo.h"
#include "game/data/ReplaceItemData.h"

namespace kestrapine {

namespace {

// A debug build indexes every diorama, even one without a catalogue row.
bool IsIndexed(const DioramaData& diorama) {
  const DioramaInfo* info = DioramaInfo::Find(diorama.ID);
  return Application::IsDebug() || (info && info->isOpen && !info->isComingSoon);
}

}  // namespace

void CategoryItem::InitItemTable(const std::vector<DioramaData>& dioramas) {
  // This also drops lists stored with SetItems, so those have to be set afterwards.
  itemsByCategory.clear();
  for (const DioramaData& diorama : dioramas) {
    if (!IsIndexed(diorama)) continue;
    for (const auto& item : diorama.items) itemsByCategory[item->category].push_back(item.get());
  }
  for (auto& [category, items] : itemsByCategory) {
    // Stable, so items of equal `order` keep the sequence of their dioramas.
    std::stable_sort(items.begin(), items.end(), [](auto* x, auto* y) { return x->order < y->order; });
  }
}

CategoryItem::Items CategoryItem::GetItems(const std::string& dioramaID) {
  if (!DioramaData::Contains(dioramaID)) return {};
  const DioramaData& diorama = DioramaData::Get(dioramaID);

  Items items;
  for (const auto& item : diorama.items) items.push_back(item.get());
  for (const DioramaItemData* light : GetItems(Category::Light)) {
    if (light->itemName == diorama.LightName()) items.push_back(light);
  }
  const std::string name = diorama.BackgroundName();
  const std::optional<std::string> replacement = ReplaceItemData::GetReplaceItem(name);
  for (const DioramaItemData* backdrop : GetItems(Category::Background)) {
    // An empty `replacement` equals no name, so without one just the backdrop itself matches.
    if (backdrop->itemName == name || backdrop->itemName == replacement) items.push_back(backdrop);
  }
  std::stable_sort(items.begin(), items.end(), ItemSortHelper());
  return items;
}

}  // namespace kestrapine
