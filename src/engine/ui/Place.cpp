/*
 * Builds places from anchors, pivot, position and size, and derives others from them. Bars start
 * as a point on an edge and are then stretched along it, and Fill is the whole parent less its
 * margins. The modifiers change a copy, so calls can be chained.
 */
#include "engine/ui/Place.h"

namespace kestrapine {
namespace {

Place Bar(Align edge, Axis across, float thickness, float gap) {
  Vec2 size{0};
  Vec2 margin{0};
  size[across] = thickness;
  margin[across] = gap;
  Place place = Place::At(edge, size, margin);
  // The other axis spans the parent, where a size of 0 means its full length. Top(120) gets the
  // size (0, 120) and anchors from 0 to 1 in x.
  const int along = 1 - across;
  place.anchorMin[along] = 0;
  place.anchorMax[along] = 1;
  return place;
}

}  // namespace

Place Place::Fill(Insets margins) {
  return Share({0, 0}, {1, 1}).Inset(margins);
}

Place Place::Share(Vec2 min, Vec2 max) {
  return {.anchorMin = min, .anchorMax = max};
}

Place Place::Top(float height, float gap) {
  return Bar(Align::Top, Vertical, height, gap);
}

Place Place::Bottom(float height, float gap) {
  return Bar(Align::Bottom, Vertical, height, gap);
}

Place Place::Left(float width, float gap) {
  return Bar(Align::Left, Horizontal, width, gap);
}

Place Place::Right(float width, float gap) {
  return Bar(Align::Right, Horizontal, width, gap);
}

Place Place::At(Align align, Vec2 size, Vec2 margin) {
  const Vec2 point = PointOf(align);
  // Turns the margin around at the right and top edges: TopRight with a margin of (24, 24) gets
  // the position (-24, -24).
  const Vec2 inward(point.x == 1 ? -1 : 1, point.y == 1 ? -1 : 1);
  return {
      .anchorMin = point, .anchorMax = point, .pivot = point, .position = margin * inward, .sizeDelta = size};
}

Place Place::Flexible(float share) {
  return {.flex = share};
}

Place Place::Inset(Insets margins) const {
  Place place = *this;
  place.sizeDelta -= margins.Total();
  // The position belongs to the pivot, so it moves by the pivot's share of the lost size. With 10
  // on the left, 30 on the right and a pivot of 0.5, it moves by 10 - 20 = -10.
  place.position += margins.Min() - margins.Total() * pivot;
  return place;
}

Place Place::Moved(float x, float y) const {
  Place place = *this;
  place.position += Vec2(x, y);
  return place;
}

Place Place::Pivoted(Vec2 newPivot) const {
  Place place = *this;
  // For a size of 100, a pivot going from 0.5 to 0 moves the position by -50, which keeps the
  // edges in place.
  place.position += (newPivot - pivot) * sizeDelta;
  place.pivot = newPivot;
  return place;
}

Place Place::OutsideLayout() const {
  Place place = *this;
  place.ignoresLayout = true;
  return place;
}

Place Place::Fit(Axis axis, float limit) const {
  Place place = *this;
  place.fits[axis] = true;
  place.fitLimit[axis] = limit;
  return place;
}

}  // namespace kestrapine
