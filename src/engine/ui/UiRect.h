#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/math/Rect.h"
#include "engine/ui/Place.h"

namespace kestrapine {

class Drawable;
class Layout;
class Mask;
class UiGroup;

/// The anchored rectangle of an interface node. It drives the node's local x and y; when the game
/// sets the node's position itself, the anchored position follows. World positions are screen pixels.
class UiRect final : public Component {
 public:
  explicit UiRect(const Place& place = Place::Fill()) : place(place) {}

  /// The node's rectangle; one that fills the parent is added when it has none.
  static UiRect& Of(Node& node);
  static UiRect& Of(const Component& component) { return Of(component.GetNode()); }
  /// A new child with a rectangle. `build` runs off stage, as in `Node::AddChild`.
  static Node& AddChild(Node& parent, std::string name, const Place& place = Place::Fill(),
                        const Node::Builder& build = nullptr);

  Place GetPlace() const;
  void SetPlace(const Place& value);

  Vec2 AnchoredPosition() const { return GetPlace().position; }
  Vec2 SizeDelta() const { return place.sizeDelta; }
  /// These leave the other values of the place as they are.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 sizeDelta);

  /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right one.
  void SetOffsets(Vec2 min, Vec2 max);

  /// Sizes that come from a layout or from content are those of the last layout update.
  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// In the node's own space, where the pivot is the origin.
  Rect LocalRect() const;
  /// The same, for a caller that has the parent's local rectangle at hand.
  Rect RectWithin(const Rect& parentRect) const;
  /// The box around it in screen pixels.
  Rect ScreenRect() const;
  Vec2 ScreenToLocal(Vec2 screenPoint) const;

  /// These are owned by the node.
  Tween MoveTo(Vec2 anchoredPosition, float duration);

  /// Lays out this subtree now instead of at the end of the frame.
  void UpdateLayout();

  bool IgnoresLayout() const { return place.ignoresLayout; }
  /// For layouts: the size that it asks for.
  float PreferredSize(Axis axis);
  /// For layouts: anchors it to the parent's top left, `start` from that edge. A position that the
  /// game gave it holds until the slot changes.
  void TakeSlot(Axis axis, float start, float size);

  /// The node's other interface components, enabled or not.
  struct Parts {
    std::vector<Ref<Drawable>> drawables;
    Ref<Layout> layout;
    Ref<Mask> mask;
    Ref<UiGroup> group;
  };
  const Parts& GetParts();

 protected:
  void OnEnabled() override;

 private:
  Rect ParentRect() const;
  Vec2 Span(const Rect& parentRect) const;
  Vec2 AnchorPoint(const Rect& parentRect) const;
  bool WasMovedDirectly() const;
  void Drive(const Rect& parentRect);
  void DriveSubtree(const Rect& parentRect);
  void LayOut(Axis axis, const Rect& parentRect, bool isSizedByParent);
  static void LayOutChildren(const Node& parent, Axis axis, const Rect& parentRect, bool sizesChildren);
  Layout* EnabledLayout();
  float ContentSize(Axis axis);

  Place place;
  /// The local position that the node was last given from here.
  Vec2 drivenPosition{0};
  Vec2 slotPosition{Place::Unlimited};
  /// The size that a layout last gave it, and the one that it had by itself before.
  Vec2 slotSize{Place::Unlimited};
  Vec2 ownSize{0};
  Parts parts;
  /// The node's components when `parts` was collected.
  std::size_t partsCount = 0;
  Ref<Component> lastPart;
};

}  // namespace kestrapine
