#pragma once

#include "engine/math/Rect.h"

namespace kestrapine {

class Node;

/// From a node's own plane to screen pixels. Depth plays no part.
struct ScreenTransform {
  Vec2 right{1, 0};
  Vec2 up{0, 1};
  Vec2 origin{0, 0};

  static ScreenTransform Of(const Node& node);

  Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
  /// The origin when it is flat.
  Vec2 ToLocal(Vec2 screenPoint) const;
  /// The upright box around a local rectangle.
  Rect Around(const Rect& local) const;

  /// Pixels to a local unit, along each local axis.
  Vec2 Scale() const { return {glm::length(right), glm::length(up)}; }
  /// Squashed to a line or a point.
  bool IsFlat() const;
  /// Neither turned nor mirrored.
  bool IsUpright() const;

  bool operator==(const ScreenTransform&) const = default;
};

}  // namespace kestrapine
