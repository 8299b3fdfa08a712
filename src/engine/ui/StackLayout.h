#pragma once

#include "engine/ui/Layout.h"

namespace kestrapine {

/// A row or a column. Along it each child keeps its size, fits its content or takes a flexible share;
/// when room is short, those that fit their content give way.
class StackLayout final : public ChildLayout {
 public:
  explicit StackLayout(Axis direction, float spacing = 0) : direction(direction), spacing(spacing) {}

  Axis direction;
  float spacing;
  /// Stretches every child across the stack. Without it only those of size 0 that way are stretched.
  bool stretches = false;

  void Arrange(Axis axis, UiRect& rect) override;
  float ContentSize(Axis axis) override;

 private:
  void ArrangeAlong(float room);
  void ArrangeAcross(Axis axis, float room);
};

}  // namespace kestrapine
