#pragma once

#include <functional>

#include "engine/ui/ScreenTransform.h"

namespace kestrapine {

class Canvas;
class UiRect;

/// Where masks let drawing through, in screen pixels.
struct Clip {
  Rect rect;
  /// The innermost rounded mask; there is none while the radius is 0.
  Rect rounded;
  float radius = 0;
  /// Lets no pixel through, though what it clips is drawn.
  bool isShut = false;

  bool operator==(const Clip&) const = default;
};

/// A rectangle of a canvas with all that it inherits from the nodes above it.
struct CanvasItem {
  UiRect* rect = nullptr;
  Rect localRect;
  ScreenTransform transform;
  Clip clip;
  float alpha = 1;
  bool blocksPointer = true;
};

/// Visits the active rectangles of a canvas in drawing order, and those below one only when `visit`
/// returns true for it.
void WalkCanvas(const Canvas& canvas, const std::function<bool(const CanvasItem&)>& visit);

}  // namespace kestrapine
