#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace kestrapine {

/// Corner radii. None exceeds half the shorter side, so `Corners::Round` makes a pill or a circle.
struct Corners {
  static constexpr float Round = 1e6f;

  float top = 0, bottom = 0;

  constexpr Corners(float all = 0) : top(all), bottom(all) {}
  constexpr Corners(float top, float bottom) : top(top), bottom(bottom) {}
  bool operator==(const Corners&) const = default;
};

/// A copy of a shape under it. With no blur it is a hard edge, such as a button's lip.
struct Shadow {
  Color color = Color::Clear();
  Vec2 offset{0, 0};
  /// How far it fades to either side of the edge.
  float blur = 0;

  bool operator==(const Shadow&) const = default;
};

}  // namespace kestrapine
