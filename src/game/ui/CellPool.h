#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace kestrapine {

class ListCell;
class ScrollView;

/// The part of `ListUI` that does not depend on the record: the cells, which are recycled and never
/// destroyed, and the scrolling.
class CellPool : public Component {
 public:
  /// The view that the scrolling operations move.
  Ref<ScrollView> scrollRect;
  /// Showing records moves the list back to the anchored position (0, 0).
  bool ResetAnchoredPosition = true;

  /// Takes the cells among the children into the pool. Only the first call counts.
  virtual void Init();
  /// Hiding makes every cell idle.
  void Show(bool visible);
  /// Redraws the cells that are on stage.
  virtual void UpdateList();

  /// Brings a cell of a horizontal list to the left edge, as far as the content allows.
  void SnapTo(const ListCell& item);
  void SnapToBottom();
  /// Scrolls a horizontal list just so far that the cell is whole in view, with the list's padding.
  void ShowWhole(const ListCell& item);
  /// Brings a cell of a vertical list to the middle, as far as the content allows.
  void CenterToItem(const ListCell& item, Callback<> onComplete = {});

 protected:
  void OnCreated() override { Init(); }

  void Clear();
  /// The next idle cell, which is made when the pool is used up. Null for a list that had no cell to copy.
  ListCell* TakeCell();
  void ShowFilled();
  /// Brings the layout up to date. False, with a warning, when there is no view to scroll.
  bool PrepareToScroll();
  /// To the nearest offset that the content allows.
  Tween ScrollTo(float offset, float duration);

  /// In child order.
  std::vector<Ref<ListCell>> list;

 private:
  Ref<Node> itemTemplate;
  bool initialized = false;
  std::size_t listIndex = 0;
};

}  // namespace kestrapine
