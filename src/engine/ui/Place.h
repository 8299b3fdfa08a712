#pragma once

#include <limits>

#include "engine/math/Math.h"

namespace kestrapine {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Where that lies in a rectangle whose bottom left is (0, 0) and top right (1, 1).
constexpr Vec2 PointOf(Align align) {
  const int index = static_cast<int>(align);
  return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};
}

/// Also the index of that coordinate in a vector.
enum Axis { Horizontal, Vertical };

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float amount) { return {amount, amount, amount, amount}; }
  static constexpr Insets Sides(float x, float y = 0) { return {x, y, x, y}; }

  Vec2 Min() const { return {left, bottom}; }
  Vec2 Max() const { return {right, top}; }
  Vec2 Total() const { return Min() + Max(); }
  bool operator==(const Insets&) const = default;
};

/// How a rectangle sits in its parent's, in canvas units with y up:
/// `Place::Top(120).Inset(Insets::Sides(36)).Moved(0, -24)`, `Place::At(Align::TopRight, {96, 96}, {24,
/// 24})`.
struct Place {
  static constexpr float Unlimited = std::numeric_limits<float>::infinity();

  /// Shares of the parent's rectangle. Where they differ, the rectangle stretches with the parent.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  /// The point of its own rectangle that the node stands on, and turns and scales about.
  Vec2 pivot{0.5f};
  /// From the anchors to the pivot.
  Vec2 position{0};
  /// The size beyond the span of the anchors.
  Vec2 sizeDelta{0};

  /// On these axes the size follows the node's content: its text, or the children that it lays out.
  glm::bvec2 fits{false};
  Vec2 fitLimit{Unlimited};
  /// Above 0: its share of the room that is left along a `StackLayout`.
  float flex = 0;
  bool ignoresLayout = false;

  static Place Fill(float margin = 0) { return Fill(Insets::All(margin)); }
  static Place Fill(Insets margins);
  /// A part of the parent, in shares: `Share({0, 0}, {0.5f, 1})` is its left half.
  static Place Share(Vec2 min, Vec2 max);
  /// Bars along a whole edge, `gap` away from it.
  static Place Top(float height, float gap = 0);
  static Place Bottom(float height, float gap = 0);
  static Place Left(float width, float gap = 0);
  static Place Right(float width, float gap = 0);
  /// `margin` leads inward from the edges named by `align`; on a centred axis it leads right or up.
  static Place At(Align align, Vec2 size, Vec2 margin = {0, 0});
  /// Centred; also the way to give a size to the child of a layout.
  static Place Sized(float width, float height) { return At(Align::Center, {width, height}); }
  /// For the child of a stack that stretches it the other way.
  static Place Height(float height) { return Sized(0, height); }
  static Place Width(float width) { return Sized(width, 0); }
  /// For the child of a stack: takes a share of the room that is left.
  static Place Flexible(float share = 1);

  Place Inset(Insets margins) const;
  Place InsetX(float margin) const { return Inset(Insets::Sides(margin)); }
  Place Moved(float x, float y) const;
  /// The rectangle stays where it is.
  Place Pivoted(Vec2 newPivot) const;
  Place FitWidth(float limit = Unlimited) const { return Fit(Horizontal, limit); }
  Place FitHeight(float limit = Unlimited) const { return Fit(Vertical, limit); }
  /// Keeps to its anchors under a parent that lays out its other children.
  Place OutsideLayout() const;

 private:
  Place Fit(Axis axis, float limit) const;
};

}  // namespace kestrapine
