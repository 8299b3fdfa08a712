/*
 * Maps two opposite screen corners into the parent's plane and makes the node span them, whatever
 * the parent's own size.
 */
#include "engine/ui/ScreenCover.h"

#include "engine/core/Screen.h"
#include "engine/ui/ScreenTransform.h"
#include "engine/ui/UiRect.h"

namespace kestrapine {

void ScreenCover::Arrange(Axis /*axis*/, UiRect& rect) {
  const Node* parent = GetNode().Parent();
  if (!parent) return;
  const ScreenTransform transform = ScreenTransform::Of(*parent);
  const Rect screen = Rect::Between(transform.ToLocal({0, 0}), transform.ToLocal(Screen::Size()));
  const UiRect* parentRect = parent->Get<UiRect>();
  // The default anchors lie at the parent's centre, so the position counts from there.
  const Vec2 center = parentRect ? parentRect->LocalRect().Center() : Vec2(0);
  rect.SetPlace({.position = screen.Center() - center, .sizeDelta = screen.Size(), .ignoresLayout = true});
}

}  // namespace kestrapine
