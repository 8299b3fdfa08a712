#pragma once

#include <vector>

#include "engine/math/Rect.h"

namespace kestrapine {

class Canvas;
class Drawable;
class Node;

/// An active interface node as it stands on the screen.
struct UiElement {
  Node* node = nullptr;
  /// In screen pixels.
  Rect rect;
  /// What the screen and the masks above it leave to draw in.
  Rect clip;
  /// Of the groups on it and above it.
  float alpha = 1;

  /// On the screen, not clipped away, and not in a transparent group.
  bool IsVisible() const { return alpha > 0 && !rect.Intersection(clip).IsEmpty(); }
};

/// All the enabled canvases together.
class Canvases {
 public:
  /// Runs each frame before drawing; call it to read sizes and positions that were just changed.
  static void UpdateLayout();

  /// The topmost drawable that takes the pointer at a screen point, or null. Transparency and a z scale
  /// of 0 do not matter; masks and `UiGroup::blocksPointer` do.
  static Drawable* HitTest(Vec2 screenPoint);
  /// In drawing order.
  static std::vector<UiElement> Elements();
  /// In drawing order: those with a camera first, and then by sort order.
  static std::vector<Canvas*> Sorted();
};

}  // namespace kestrapine
