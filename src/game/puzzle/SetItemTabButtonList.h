#pragma once

#include "game/puzzle/SetItemTabButton.h"
#include "game/ui/ListUI.h"

namespace kestrapine {

class SetItemTabButtonList : public ListUI<SetItemTabButton, ItemGroupData*> {
 public:
  /// Also scrolls the strip to it.
  void SelectTab(int index) {
    SetItemTabButton& tab = *GetList().at(index);
    SnapTo(tab);
    tab.Select(true);
  }
};

}  // namespace kestrapine
