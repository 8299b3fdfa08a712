#pragma once

#include "game/catalogue/DioramaGroupItem.h"
#include "game/ui/ListUI.h"

namespace kestrapine {

class DioramaGroupList : public ListUI<DioramaGroupItem, DioramaListGroupData> {
 public:
  Callback<DioramaGroupItem&> onFocusGroupItem;

  void ShowList(const std::vector<DioramaListGroupData>& records) override;
  /// Scrolls a group's title to the top, as far as the content allows.
  void FocusToItem(DioramaGroupItem& item);
  /// Scrolls to a diorama's cell, unless it is wholly in view already.
  void Reveal(const ListCell& cell);
};

}  // namespace kestrapine
