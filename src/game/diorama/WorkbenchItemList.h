#pragma once

#include "game/diorama/WorkbenchItemListItem.h"
#include "game/ui/ListUI.h"

namespace kestrapine {

class MyDiorama;
struct MyDioramaData;

/// The editor's list of what stands in the slot.
class WorkbenchItemList : public ListUI<WorkbenchItemListItem, WorkbenchItemData> {
 public:
  /// Fills `parent`.
  static WorkbenchItemList& Build(Node& parent);

  /// One row for each kind of object, and for a chosen light and backdrop, by category.
  void ShowContents(const MyDiorama& diorama, const MyDioramaData& record);
};

}  // namespace kestrapine
