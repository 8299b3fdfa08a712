#pragma once

#include <string>

#include "game/diorama/ItemCard.h"
#include "game/ui/ListItemRenderer.h"

namespace kestrapine {

/// One kind of object in a slot, its light or its backdrop.
struct WorkbenchItemData {
  std::string key;
  int count = 0;

  /// Null, with a logged error, for an unknown key.
  const DioramaItemData* GetItemData() const;
};

class WorkbenchItemListItem : public ListItemRenderer<WorkbenchItemData> {
 public:
  explicit WorkbenchItemListItem(ItemCard card) : card(std::move(card)) {}

  void UpdateUI() override { card.ShowCount(Data.count); }

 protected:
  void OnInit() override;
  void OnDespawn() override;

 private:
  ItemCard card;
};

}  // namespace kestrapine
