#pragma once

#include <vector>

#include "game/diorama/MyDioramaSlotItem.h"
#include "game/ui/ListUI.h"
#include "game/ui/Popup.h"

namespace kestrapine {

using MyDioramaSlotListUI = ListUI<MyDioramaSlotItem, MyDioramaSlotData>;

/// Lets the player choose one of their dioramas, and buy room for another.
class MyDioramaSlotPopup : public Popup {
 public:
  /// The popup's template.
  static void Build(Node& node);

  /// With the row for a new slot, a second tap chooses a slot; without it, the confirm button does.
  void ShowList(bool includeUnlockButton, Callback<int> onSelect);

 protected:
  void OnCreated() override;

 private:
  void ShowRows();
  void OnClickListItem(MyDioramaSlotItem& item);
  void OnSelectItem();
  void BuySlot();
  void OnSlotBought(int index);
  /// One a frame, so that a long list opens without a stall.
  Routine TakeMissingPictures();

  Ref<MyDioramaSlotListUI> slotList;
  Ref<Button> confirmButton;
  Ref<Label> hintText;
  Ref<MyDioramaSlotItem> selectedItem;
  std::vector<MyDioramaSlotData> dataList;
  Callback<int> onSelect;
  bool includeUnlockButton = false;
  RoutineHandle takingPictures;
};

}  // namespace kestrapine
