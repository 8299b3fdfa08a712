/*
 * Sizes the content and its children to the viewport, then brings the offset to page * pageWidth,
 * by a glide or at once. Both ways lay the pages out first, since GlideTo clamps to the content's
 * width. A view found at rest off its page glides back to it.
 */
#include "engine/ui/Pager.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiRect.h"

namespace kestrapine {
namespace {

/// In canvas units a second. A release faster than this turns the page, however short the way.
constexpr float FlickSpeed = 500;

}  // namespace

void Pager::GoToPage(int index) {
  LayOutPages();
  Choose(index);
  // While inactive, only the page is chosen, and OnEnabled jumps to it later.
  if (IsActiveAndEnabled()) GlideTo(page * pageWidth);
}

void Pager::JumpToPage(int index) {
  LayOutPages();
  Choose(index);
  SetOffset(page * pageWidth);
}

void Pager::OnEnabled() {
  JumpToPage(page);
}

void Pager::OnFrame() {
  LayOutPages();
  ScrollView::OnFrame();
  if (!IsMoving() && std::abs(Offset() - page * pageWidth) > 1) GlideTo(page * pageWidth);
}

void Pager::OnReleased(float speed) {
  // With pages 400 wide and an offset of 500 this is 1.25: a fast release goes to page 2 or back
  // to 1, a slow one to the nearer, 1.
  const float place = Offset() / pageWidth;
  const float flicked = speed > 0 ? std::ceil(place) : std::floor(place);
  GoToPage(static_cast<int>(std::abs(speed) > FlickSpeed ? flicked : std::round(place)));
}

int Pager::PageCount() const {
  return static_cast<int>(content->Children().size());
}

void Pager::Choose(int index) {
  // The outer max comes last, so that without pages the upper bound of -1 still becomes 0.
  const int chosen = std::max(0, std::min(index, PageCount() - 1));
  if (std::exchange(page, chosen) != chosen) onPageChanged.Emit(chosen);
}

void Pager::LayOutPages() {
  if (pageWidth == ViewportLength() && laidOutPages == PageCount()) return;
  pageWidth = ViewportLength();
  laidOutPages = PageCount();
  UiRect::Of(*content).SetPlace(Place::Left(pageWidth * laidOutPages));
  for (int index = 0; index < laidOutPages; ++index) {
    UiRect::Of(*content->Children()[index]).SetPlace(Place::Left(pageWidth, pageWidth * index));
  }
  // Also ends a glide whose goal was measured in the old width.
  SetOffset(page * pageWidth);
}

}  // namespace kestrapine
