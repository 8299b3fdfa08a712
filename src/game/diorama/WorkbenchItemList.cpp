/*
 * Lists what a diorama holds, with equal objects counted together in one row. Build sets up the
 * scroll view, the card and the list component; ShowContents then gathers the rows, drops unknown
 * keys, sorts by category and hands the result to ListUI.
 */
#include "game/diorama/WorkbenchItemList.h"

#include "engine/ui/Place.h"
#include "engine/ui/ScrollView.h"
#include "game/data/DioramaItemData.h"
#include "game/diorama/MyDiorama.h"
#include "game/diorama/MyDioramaItem.h"

namespace kestrapine {

WorkbenchItemList& WorkbenchItemList::Build(Node& parent) {
  ScrollView& view = ItemCard::AddList(parent, "placedItemList", Place::Fill());
  const ItemCard card = ItemCard::Build(view);
  card.GetNode().Add<WorkbenchItemListItem>(card);
  auto& list = view.content->Add<WorkbenchItemList>();
  list.scrollRect = view;
  return list;
}

void WorkbenchItemList::ShowContents(const MyDiorama& diorama, const MyDioramaData& record) {
  std::vector<WorkbenchItemData> rows;
  for (const Ref<MyDioramaItem>& item : diorama.items) {
    const std::string key = item->Data->GetKey();
    auto row = std::ranges::find(rows, key, &WorkbenchItemData::key);
    // Inserting may move the vector's storage, so the iterator is taken anew. Three objects with
    // one key give one row with a count of 3.
    if (row == rows.end()) row = rows.insert(row, {.key = key});
    ++row->count;
  }
  rows.push_back({record.background.value_or(""), 1});
  rows.push_back({"Light_" + record.light, 1});

  // This drops a light or backdrop that was never chosen, and one that the game no longer has.
  std::erase_if(rows, [](const WorkbenchItemData& row) { return !DioramaItemData::IsExist(row.key); });
  // The sort must follow the erasing above, because GetItemData gives null for an unknown key.
  // Being stable, it keeps the order of first appearance within a category.
  std::ranges::stable_sort(rows, {},
                           [](const WorkbenchItemData& row) { return row.GetItemData()->category; });
  ShowList(rows);
}

}  // namespace kestrapine
