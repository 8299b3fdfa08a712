#pragma once

#include "engine/ui/ScrollView.h"

namespace kestrapine {

/// A horizontal scroll view whose content's children are pages as large as the viewport, and which comes
/// to rest on one of them. It lays the pages out itself, and again whenever its size changes.
class Pager : public ScrollView {
 public:
  Pager() : ScrollView(Direction::Horizontal) {}

  /// Fires as soon as another page is chosen, by a swipe or by code.
  Signal<int> onPageChanged;

  int Page() const { return page; }
  /// Slides there. An index out of range means the nearest end.
  void GoToPage(int index);
  void JumpToPage(int index);

  /// The wheel is left to the pages.
  void OnWheel(PointerEvent& /*event*/) override {}

 protected:
  void OnEnabled() override;
  void OnFrame() override;
  void OnReleased(float speed) override;

 private:
  int PageCount() const;
  void Choose(int index);
  void LayOutPages();

  int page = 0;
  float pageWidth = 0;
  int laidOutPages = 0;
};

}  // namespace kestrapine
