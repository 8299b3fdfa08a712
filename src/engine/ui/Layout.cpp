/*
 * Collects the children that take part in a layout, in node order, and finds where their content
 * starts.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/UiRect.h"

namespace kestrapine {

std::vector<UiRect*> ChildLayout::Items() const {
  std::vector<UiRect*> items;
  items.reserve(GetNode().Children().size());
  for (const Node* child : GetNode().Children()) {
    UiRect* rect = child->IsActive() ? child->Get<UiRect>() : nullptr;
    if (rect && !rect->IgnoresLayout()) items.push_back(rect);
  }
  return items;
}

float ChildLayout::StartOf(Axis axis, float spare) const {
  const Vec2 point = PointOf(alignment);
  // Slots count down from the top while `point.y` counts up: with a top padding of 10 and 100 to
  // spare, 1 gives 10 and 0.5 gives 60.
  return axis == Horizontal ? padding.left + spare * point.x : padding.top + spare * (1 - point.y);
}

}  // namespace kestrapine
