/*
 * Fills the parent less its margins, placing both axes in the horizontal pass.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace kestrapine {

void SafeArea::Arrange(Axis axis, UiRect& rect) {
  if (axis != Horizontal) return;
  Insets margins = Canvas::SafeInsets();
  // The sides depend on the column alone: a canvas of 1400 and a column of 1000 would leave 200
  // each.
  margins.left = margins.right = std::max(0.0f, (Canvas::Size().x - Canvas::MaxColumnWidth) / 2);
  const Place wanted = Place::Fill(margins);
  if (rect.SizeDelta() != wanted.sizeDelta || rect.AnchoredPosition() != wanted.position)
    rect.SetPlace(wanted);
}

void SafeArea::OnEnabled() {
  Arrange(Horizontal, UiRect::Of(*this));
}

}  // namespace kestrapine
