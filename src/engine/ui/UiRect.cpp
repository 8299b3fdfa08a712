/*
 * Turns a place, made of anchors, pivot, position and size, into the node's local position, and
 * lays out subtrees. `Drive` writes that position and remembers it in `drivenPosition`; a node
 * found elsewhere was moved by the game, and the difference is read back into the place. `LayOut`
 * runs per axis from the top down: a rectangle settles its own size, its layout hands slots to the
 * children, then they do the same. Sizes asked of children go the other way, through
 * `PreferredSize` and `ContentSize`.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Drawable.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScreenTransform.h"
#include "engine/ui/UiGroup.h"

namespace kestrapine {

UiRect& UiRect::Of(Node& node) {
  UiRect* rect = node.Get<UiRect>();
  return rect ? *rect : node.Add<UiRect>();
}

Node& UiRect::AddChild(Node& parent, std::string name, const Place& place, const Node::Builder& build) {
  return parent.AddChild(std::move(name), [&](Node& node) {
    node.Add<UiRect>(place);
    if (build) build(node);
  });
}

Place UiRect::GetPlace() const {
  Place present = place;
  // Works out the position after a direct move without storing it; `Drive` does that later.
  if (WasMovedDirectly()) present.position = Vec2(GetNode().LocalPosition()) - AnchorPoint(ParentRect());
  return present;
}

void UiRect::SetPlace(const Place& value) {
  // The position of a fresh place is no move away from the slot, so a layout has to give the slot anew.
  if (value.position != AnchoredPosition()) slotPosition = Vec2(Place::Unlimited);
  place = value;
  // Marks the present position as driven, or `Drive` would take an earlier direct move for a new
  // one and overwrite the position just set.
  drivenPosition = GetNode().LocalPosition();
  DriveSubtree(ParentRect());
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  Place changed = GetPlace();
  changed.anchorMin = min;
  changed.anchorMax = max;
  SetPlace(changed);
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  place.position = position;
  drivenPosition = GetNode().LocalPosition();
  // Only this node is driven, since a child's place depends on this rectangle's size and pivot,
  // not on its position.
  Drive(ParentRect());
}

void UiRect::SetSizeDelta(Vec2 sizeDelta) {
  Place changed = GetPlace();
  changed.sizeDelta = sizeDelta;
  SetPlace(changed);
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  Place changed = place;
  changed.sizeDelta = max - min;
  // In a parent 100 wide that it fills, offsets 10 and -20 give a size delta of -30 and, with
  // pivot 0.5, position -5. The rectangle is 70 wide and its left edge is at 50 - 5 - 35 = 10.
  changed.position = min + changed.sizeDelta * place.pivot;
  SetPlace(changed);
}

Vec2 UiRect::Size() const {
  return LocalRect().Size();
}

void UiRect::SetSize(Vec2 size) {
  SetSizeDelta(size - Span(ParentRect()));
}

Rect UiRect::LocalRect() const {
  // With equal anchors the span is 0 and the parent's size has no effect, so the walk up the
  // parents can stop here.
  return RectWithin(place.anchorMin == place.anchorMax ? Rect{} : ParentRect());
}

Rect UiRect::ScreenRect() const {
  return ScreenTransform::Of(GetNode()).Around(LocalRect());
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
  return ScreenTransform::Of(GetNode()).ToLocal(screenPoint);
}

Tween UiRect::MoveTo(Vec2 anchoredPosition, float duration) {
  const Ref<UiRect> self = this;
  return Tween::To(
      &GetNode(), [self] { return self->AnchoredPosition(); },
      [self](Vec2 value) { self->SetAnchoredPosition(value); }, anchoredPosition, duration);
}

// The whole subtree is laid out horizontally before vertically, because the height of wrapped text
// depends on its final width.
void UiRect::UpdateLayout() {
  const Node* parent = GetNode().Parent();
  const Layout* parentLayout = parent ? parent->Get<Layout>() : nullptr;
  const bool hasSlot = parentLayout && parentLayout->IsEnabled() && parentLayout->SizesChildren();
  const Rect parentRect = ParentRect();
  // A slot's width stands, since text wraps to it; a height that has changed is wanted at once.
  LayOut(Horizontal, parentRect, hasSlot);
  LayOut(Vertical, parentRect, false);
}

float UiRect::PreferredSize(Axis axis) {
  if (place.fits[axis]) return ContentSize(axis);
  // A size delta equal to the last slot came from the layout, so the size from before is reported.
  // An item of 40 stretched to 100 still asks for 40; if the game then sets 60, it asks for 60.
  return slotSize[axis] == place.sizeDelta[axis] ? ownSize[axis] : place.sizeDelta[axis];
}

void UiRect::TakeSlot(Axis axis, float start, float size) {
  // Stores a direct move while the old anchors still hold; after they change, the same node
  // position would give another anchored position.
  if (WasMovedDirectly()) SetAnchoredPosition(AnchoredPosition());
  // A size that differs from the last slot was set from elsewhere, and is saved before the slot
  // overwrites it.
  if (slotSize[axis] != place.sizeDelta[axis]) ownSize[axis] = place.sizeDelta[axis];
  place.anchorMin[axis] = place.anchorMax[axis] = PointOf(Align::TopLeft)[axis];
  place.sizeDelta[axis] = slotSize[axis] = size;
  // Local y grows upwards while `start` is counted down from the top. Start 10, size 30 and pivot
  // 0.5 give 25 across, but -40 + 15 = -25 down.
  const float position = (axis == Horizontal ? start : -start - size) + size * place.pivot[axis];
  // The exchange records the new slot and compares it with the old one; an unchanged slot leaves
  // the position alone, so a running move is not reset by each layout.
  if (std::exchange(slotPosition[axis], position) != position) place.position[axis] = position;
}

const UiRect::Parts& UiRect::GetParts() {
  const auto& components = GetNode().Components();
  // The count shows additions and removals, and the last component shows a removal followed by an
  // addition. The list is never empty, as this rectangle is in it.
  if (partsCount == components.size() && lastPart == components.back().get()) return parts;
  partsCount = components.size();
  lastPart = components.back().get();
  const Node& node = GetNode();
  // Assigning the whole struct also empties `drawables` before the loop fills it again.
  parts = {.layout = node.Get<Layout>(), .mask = node.Get<Mask>(), .group = node.Get<UiGroup>()};
  for (const auto& component : components) {
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) parts.drawables.emplace_back(drawable);
  }
  return parts;
}

void UiRect::OnEnabled() {
  // Forgets the slot, so the next layout writes the position afresh.
  slotPosition = Vec2(Place::Unlimited);
  Drive(ParentRect());
}

Rect UiRect::ParentRect() const {
  const Node* parent = GetNode().Parent();
  const UiRect* rect = parent ? parent->Get<UiRect>() : nullptr;
  return rect ? rect->LocalRect() : Rect{};
}

Vec2 UiRect::Span(const Rect& parentRect) const {
  return parentRect.Size() * (place.anchorMax - place.anchorMin);
}

Vec2 UiRect::AnchorPoint(const Rect& parentRect) const {
  return parentRect.Min() + parentRect.Size() * place.anchorMin + Span(parentRect) * place.pivot;
}

Rect UiRect::RectWithin(const Rect& parentRect) const {
  const Vec2 size = Span(parentRect) + place.sizeDelta;
  // The pivot is the origin: 80 wide with pivot 0.25 runs from -20 to 60.
  return {-size.x * place.pivot.x, -size.y * place.pivot.y, size.x, size.y};
}

bool UiRect::WasMovedDirectly() const {
  return Vec2(GetNode().LocalPosition()) != drivenPosition;
}

void UiRect::Drive(const Rect& parentRect) {
  const Vec3 present = GetNode().LocalPosition();
  const Vec2 anchorPoint = AnchorPoint(parentRect);
  // With the anchor point at 50 and position 10 the node was driven to 60; found at 75, its
  // position becomes 25.
  if (WasMovedDirectly()) place.position = Vec2(present) - anchorPoint;
  drivenPosition = anchorPoint + place.position;
  if (drivenPosition != Vec2(present)) GetNode().SetLocalPosition({drivenPosition, present.z});
}

void UiRect::DriveSubtree(const Rect& parentRect) {
  Drive(parentRect);
  const Rect rect = RectWithin(parentRect);
  for (const Node* child : GetNode().Children()) {
    if (UiRect* childRect = child->Get<UiRect>()) childRect->DriveSubtree(rect);
  }
}

void UiRect::LayOut(Axis axis, const Rect& parentRect, bool isSizedByParent) {
  // A size given by the parent's layout must stand, unless this rectangle ignores that layout and
  // so got no slot.
  if (place.fits[axis] && (!isSizedByParent || place.ignoresLayout)) {
    // The span is added back by `RectWithin`: content of 120 over a span of 100 needs a delta of
    // 20.
    place.sizeDelta[axis] = ContentSize(axis) - Span(parentRect)[axis];
  }
  Drive(parentRect);
  Layout* layout = EnabledLayout();
  if (layout) layout->Arrange(axis, *this);
  LayOutChildren(GetNode(), axis, RectWithin(parentRect), layout && layout->SizesChildren());
}

void UiRect::LayOutChildren(const Node& parent, Axis axis, const Rect& parentRect, bool sizesChildren) {
  for (const Node* child : parent.Children()) {
    if (!child->IsActive()) continue;
    if (UiRect* rect = child->Get<UiRect>()) {
      rect->LayOut(axis, parentRect, sizesChildren);
    } else {
      // Rectangles below a node without one get an empty parent rectangle, as in `ParentRect`.
      LayOutChildren(*child, axis, {}, false);
    }
  }
}

Layout* UiRect::EnabledLayout() {
  Layout* layout = GetParts().layout.Get();
  return layout && layout->IsEnabled() ? layout : nullptr;
}

float UiRect::ContentSize(Axis axis) {
  Layout* layout = EnabledLayout();
  float size = layout ? layout->ContentSize(axis) : 0;
  for (const Ref<Drawable>& drawable : GetParts().drawables)
    size = std::max(size, drawable->ContentSize(axis));
  // Layout and drawables share one box, so the largest counts rather than the sum.
  return std::min(size, place.fitLimit[axis]);
}

}  // namespace kestrapine
