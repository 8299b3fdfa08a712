#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/ui/Place.h"

namespace kestrapine {

class UiRect;

/// Places rectangles at each layout update: all widths first, then all heights. A node has at most one.
class Layout : public Component {
 public:
  /// Runs when the node's own size is settled and before its children are visited.
  virtual void Arrange(Axis axis, UiRect& rect) = 0;
  /// What a place that fits its content is sized to.
  virtual float ContentSize(Axis /*axis*/) { return 0; }
  virtual bool SizesChildren() const { return false; }
};

/// A layout of the node's active children, in their order, from the top left. To size the node to them,
/// give it a place with `FitWidth` or `FitHeight`.
class ChildLayout : public Layout {
 public:
  Insets padding;
  /// Where the children go in room that they do not fill.
  Align alignment = Align::TopLeft;

  bool SizesChildren() const override { return true; }

 protected:
  std::vector<UiRect*> Items() const;
  /// From the left or top edge to content that leaves `spare` room inside the padding.
  float StartOf(Axis axis, float spare) const;
};

}  // namespace kestrapine
