#pragma once

#include "game/puzzle/SpecialItemListItem.h"
#include "game/ui/ListUI.h"

namespace kestrapine {

class SpecialItemBuyButton;

class SpecialItemList : public ListUI<SpecialItemListItem, const SpecialItemData*> {};

/// Offers a finished diorama's optional objects: a tap tries one out, and adverts earn it.
class SpecialItemPanel : public Component {
 public:
  Ref<SpecialItemList> specialItemList;
  /// Holds both buttons.
  Ref<Node> buyPanel;
  Ref<SpecialItemBuyButton> buyButton;
  Ref<Button> cancelButton;

  /// Takes away the preview of an object that has not been earned.
  void ClearSelectedItem();

 protected:
  void OnCreated() override;

 private:
  void OnClickSpecialItem(SpecialItemListItem& item);
  void ShowOwnedOfPair(const SpecialItemData& special) const;
  void OnClickBuyButton();
  void OnAdvertWatched(SpecialItemListItem& item);

  Ref<SpecialItemListItem> selectedSpecialItem;
  /// Which object of the selected pair stood in the model before the preview.
  bool replacementWasShown = false;
};

}  // namespace kestrapine
