#pragma once

#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "game/ui/CellPool.h"
#include "game/ui/ListItemRenderer.h"

namespace kestrapine {

/// Shows one cell for each record. It stands on the list's content node, which the template gives a layout
/// and one child with a `TItem`; further cells are copies of that one.
template <class TItem, class TData>
class ListUI : public CellPool {
 public:
  /// Fires for each cell as it is filled, before it draws itself.
  Signal<TItem&> onInitItem;
  Signal<TItem&> onClickItem;

  virtual void ShowList(const std::vector<TData>& records) {
    Init();
    Clear();
    for (const TData& record : records) {
      if (ListCell* cell = TakeCell()) Fill(static_cast<TItem&>(*cell), record);
    }
    ShowFilled();
  }

  /// The cells that show a record, in order.
  std::vector<TItem*> GetList() const {
    std::vector<TItem*> items;
    for (const Ref<ListCell>& cell : list) {
      if (cell->GetNode().IsActive()) items.push_back(static_cast<TItem*>(cell.Get()));
    }
    return items;
  }

  std::vector<TData> GetDataList() const {
    std::vector<TData> records;
    for (const TItem* item : GetList()) records.push_back(item->Data);
    return records;
  }

  /// Null when none matches.
  TItem* FindItem(const std::function<bool(TItem&)>& matches) const {
    for (TItem* item : GetList()) {
      if (matches(*item)) return item;
    }
    return nullptr;
  }

 protected:
  virtual void OnClickItem(TItem& item) { onClickItem.Emit(item); }

 private:
  void Fill(TItem& item, const TData& record) {
    ListItemRenderer<TData>& cell = item;
    cell.GetNode().name = "item";
    cell.Init(record);
    cell.onClick = {this, [this, &item] { OnClickItem(item); }};
    onInitItem.Emit(item);
    cell.UpdateUI();
    cell.Show(true);
  }
};

}  // namespace kestrapine
