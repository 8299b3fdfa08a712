#pragma once

#include "game/ui/ListUI.h"
#include "game/ui/TabButton.h"

namespace kestrapine {

/// A strip of tabs, one of them selected.
class TabButtonList : public ListUI<TabButton, TabButtonData> {
 public:
  TabButtonList() { ResetAnchoredPosition = false; }

  /// Whether the tabs answer clicks.
  bool interatable = true;

  /// Null until one has been selected.
  TabButton* SelectedItem() const { return selectedItem.Get(); }
  /// Also scrolls the strip, when it has a view, so that the tab is whole.
  void Select(int index);
  void Select(TabButton& tab);

 protected:
  void OnClickItem(TabButton& item) override;

 private:
  Ref<TabButton> selectedItem;
};

}  // namespace kestrapine
