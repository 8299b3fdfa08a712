#pragma once

#include "game/puzzle/SetItemTabButton.h"
#include "game/ui/ListUI.h"

namespace kestrapine {

/// The puzzle's strip of set tabs. Whichever way a tab is selected, the strip scrolls so that it is whole.
class SetItemTabButtonList : public ListUI<SetItemTabButton, ItemGroupData*> {
 public:
  void SelectTab(int index) {
    SetItemTabButton& tab = *GetList().at(index);
    tab.Select(true);
    ShowWhole(tab);
  }

 protected:
  void OnClickItem(SetItemTabButton& item) override {
    ShowWhole(item);
    ListUI::OnClickItem(item);
  }
};

}  // namespace kestrapine
