/*
 * Keeps one tab selected by switching off the previous one first.
 */
#include "game/ui/TabButtonList.h"

namespace kestrapine {

void TabButtonList::Select(int index) {
  Select(static_cast<TabButton&>(*list.at(index)));
}

void TabButtonList::Select(TabButton& tab) {
  if (selectedItem && selectedItem != &tab) selectedItem->Select(false);
  selectedItem = tab;
  tab.Select(true);
  if (scrollRect) ShowWhole(tab);
}

void TabButtonList::OnClickItem(TabButton& item) {
  // Stops clicks only: a call to `Select` still works.
  if (!interatable) return;
  Select(item);
  ListUI::OnClickItem(item);
}

}  // namespace kestrapine
