/*
 * Answers questions about the whole interface by walking the enabled canvases in the order
 * `Sorted` gives. Since that is the drawing order, `HitTest` finds the topmost drawable by letting
 * later hits replace earlier ones. The walks return false to leave out a node together with all
 * below it.
 */
#include "engine/ui/Canvases.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Drawable.h"
#include "engine/ui/UiRect.h"

namespace kestrapine {
namespace {

// The margin is in local units, so it grows and shrinks with the node's scale. A flat transform is
// refused before the point is converted through it.
bool IsHit(const Drawable& drawable, const CanvasItem& item, Vec2 screenPoint) {
  if (!drawable.takesPointer || !drawable.IsEnabled() || item.transform.IsFlat()) return false;
  const Rect target = Rect::Between(item.localRect.Min() - drawable.pointerMargin,
                                    item.localRect.Max() + drawable.pointerMargin);
  return target.Contains(item.transform.ToLocal(screenPoint));
}

}  // namespace

void Canvases::UpdateLayout() {
  for (Canvas* canvas : Canvas::Enabled()) canvas->UpdateLayout();
}

Drawable* Canvases::HitTest(Vec2 screenPoint) {
  Drawable* topmost = nullptr;
  for (const Canvas* canvas : Sorted()) {
    WalkCanvas(*canvas, [&](const CanvasItem& item) {
      // Tests the clip and not the item's own rectangle, so that a child reaching outside its
      // parent can still be hit.
      if (!item.blocksPointer || !item.clip.rect.Contains(screenPoint)) return false;
      for (const Ref<Drawable>& drawable : item.rect->GetParts().drawables) {
        if (IsHit(*drawable, item, screenPoint)) topmost = drawable.Get();
      }
      return true;
    });
  }
  return topmost;
}

std::vector<UiElement> Canvases::Elements() {
  std::vector<UiElement> elements;
  for (const Canvas* canvas : Sorted()) {
    WalkCanvas(*canvas, [&](const CanvasItem& item) {
      // Nothing below can open a shut clip again, so the whole branch is left out.
      if (item.clip.isShut) return false;
      elements.push_back(
          {&item.rect->GetNode(), item.transform.Around(item.localRect), item.clip.rect, item.alpha});
      return true;
    });
  }
  return elements;
}

std::vector<Canvas*> Canvases::Sorted() {
  std::vector<Canvas*> sorted = Canvas::Enabled();
  std::stable_sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
    // False sorts before true: a canvas with a camera and order 50 still comes before one without
    // a camera and order 0. The stable sort keeps equal ones in the order of `Enabled`.
    return std::pair(!a->camera, a->sortOrder) < std::pair(!b->camera, b->sortOrder);
  });
  return sorted;
}

}  // namespace kestrapine
