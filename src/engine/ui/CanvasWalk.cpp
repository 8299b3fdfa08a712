/*
 * Walks the nodes of a canvas depth first, each parent before its children. Every call works on
 * its own copy of the item, so that what a node adds reaches its descendants but not its siblings.
 * Groups are applied before the visit and masks after it.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace kestrapine {
namespace {

using Visitor = std::function<bool(const CanvasItem&)>;

// Alphas multiply on the way down, while a blocked pointer or a shut clip cannot be undone by a
// group further below.
void ApplyGroup(CanvasItem& item) {
  const UiGroup* group = item.rect->GetParts().group.Get();
  if (!group || !group->IsEnabled()) return;
  item.alpha *= Clamp01(group->alpha);
  item.blocksPointer = item.blocksPointer && group->blocksPointer && !group->isRehearsal;
  item.clip.isShut = item.clip.isShut || group->isRehearsal;
}

void ApplyMask(CanvasItem& item) {
  const Mask* mask = item.rect->GetParts().mask.Get();
  if (!mask || !mask->IsEnabled()) return;
  const Rect opening = item.transform.Around(Rect::Between(item.localRect.Min() - mask->overhang.Min(),
                                                           item.localRect.Max() + mask->overhang.Max()));
  item.clip.rect = item.clip.rect.Intersection(opening);
  // A mask with square corners narrows the clip but keeps the rounded opening inherited from
  // above.
  if (mask->cornerRadius <= 0) return;
  item.clip.rounded = opening;
  // A radius of 40 at scale 0.5 becomes 20 pixels, or 15 in an opening 30 pixels high.
  item.clip.radius =
      std::min({mask->cornerRadius * item.transform.Scale().x, opening.width / 2, opening.height / 2});
}

void Walk(const Node& node, CanvasItem item, const Visitor& visit) {
  item.rect = node.Get<UiRect>();
  // A node without a rectangle is not visited itself, and its children are placed within an empty
  // one.
  item.localRect = item.rect ? item.rect->RectWithin(item.localRect) : Rect{};
  if (item.rect) {
    item.transform = ScreenTransform::Of(node);
    ApplyGroup(item);
    if (!visit(item)) return;
    // Must follow the visit: the mask clips what is below its node, not the node itself.
    ApplyMask(item);
  }
  for (const Node* child : node.Children()) {
    if (child->IsActive()) Walk(*child, item, visit);
  }
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const Visitor& visit) {
  Walk(canvas.GetNode(), {.clip = {.rect = Rect::Between({0, 0}, Screen::Size())}}, visit);
}

}  // namespace kestrapine
