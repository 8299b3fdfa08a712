#pragma once

#include "game/puzzle/SetItemTabButton.h"
#include "game/ui/ListUI.h"

namespace kestrapine {

class SetItemTabButtonList : public ListUI<SetItemTabButton, ItemGroupData*> {
 public:
  void SelectTab(int index) { GetList().at(index)->Select(true); }
};

}  // namespace kestrapine
