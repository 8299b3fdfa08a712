/*
 * Recycles the cells of a list and moves the scroll view around them. Init gathers the cells among
 * the children and copies the first as a template; TakeCell hands cells out in order and copies
 * the template when they run out, until Clear starts over. The scrolling methods first bring the
 * layout up to date, then work out an offset and tween to it through ScrollTo.
 */
#include "game/ui/CellPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/ui/ListCell.h"

namespace kestrapine {
namespace {

constexpr float SnapDuration = 0.1f;
constexpr float CenterDuration = 0.2f;

/// The cell's rectangle, counted from the content's top left corner.
Rect RectInContent(const ListCell& cell, Node& content) {
  const Rect local = UiRect::Of(cell).LocalRect();
  const Rect whole = UiRect::Of(content).LocalRect();
  // Y grows upwards, so whole.Max().y is the top edge, and whatever lies inside the content has a
  // negative y.
  const Vec2 origin = Vec2(content.ToLocal(cell.GetNode().Position())) - Vec2(whole.x, whole.Max().y);
  return Rect::Between(origin + local.Min(), origin + local.Max());
}

}  // namespace

void CellPool::Init() {
  if (std::exchange(initialized, true)) return;
  for (Node* child : std::vector(GetNode().Children())) {
    ListCell* cell = child->Get<ListCell>();
    if (!cell) continue;
    child->SetActive(false);
    list.emplace_back(cell);
  }
  if (list.empty()) return Log::Error("ListUI.Init() failed: no list items. {}", GetNode().name);

  // The template stays out of the list, so TakeCell never hands it out itself.
  itemTemplate = GetNode().AddCopyOf(list.front()->GetNode());
  itemTemplate->name = "item(template)";
  itemTemplate->SetSiblingIndex(0);
}

void CellPool::Show(bool visible) {
  GetNode().SetActive(visible);
  if (!visible) Clear();
}

void CellPool::UpdateList() {
  for (const Ref<ListCell>& cell : list) {
    if (cell->IsActiveAndEnabled()) cell->UpdateUI();
  }
}

void CellPool::SnapTo(const ListCell& item) {
  if (!PrepareToScroll()) return;
  const auto* layout = GetNode().Get<ChildLayout>();
  // Leaves the layout's left padding visible in front of the cell.
  ScrollTo(RectInContent(item, *scrollRect->content).x - (layout ? layout->padding.left : 0), SnapDuration);
}

void CellPool::ShowWhole(const ListCell& item) {
  if (!PrepareToScroll()) return;
  const auto* layout = GetNode().Get<ChildLayout>();
  const Insets padding = layout ? layout->padding : Insets{};
  const Rect cell = RectInContent(item, *scrollRect->content);
  const float offset = scrollRect->Offset();
  const float viewport = UiRect::Of(*scrollRect).Size().x;
  // The left edge is tested first: a cell cut off on both sides is aligned to the left.
  if (cell.x - padding.left < offset) {
    ScrollTo(cell.x - padding.left, SnapDuration);
  } else if (cell.Max().x + padding.right > offset + viewport) {
    // With padding 10, offset 300 and a viewport of 400, a cell from 650 to 750 needs 760 but the
    // view ends at 700, so the list scrolls to 360.
    ScrollTo(cell.Max().x + padding.right - viewport, SnapDuration);
  }
}

void CellPool::SnapToBottom() {
  if (PrepareToScroll()) ScrollTo(scrollRect->MaxOffset(), SnapDuration);
}

void CellPool::CenterToItem(const ListCell& item, Callback<> onComplete) {
  if (!PrepareToScroll()) return;
  // The minus turns the negative y into a depth: a centre at -500 in a view 400 high gives an
  // offset of 300.
  const float depth = -RectInContent(item, *scrollRect->content).Center().y;
  ScrollTo(depth - UiRect::Of(*scrollRect).Size().y / 2, CenterDuration).OnComplete(std::move(onComplete));
}

void CellPool::Clear() {
  for (const Ref<ListCell>& cell : list) cell->Despawn();
  // The list keeps its length; only the index goes back, so the same cells are handed out again
  // from the first.
  listIndex = 0;
}

ListCell* CellPool::TakeCell() {
  if (!itemTemplate) return nullptr;
  // A new cell joins the pool for good, and later calls to Clear reach it too.
  if (listIndex == list.size()) list.emplace_back(GetNode().AddCopyOf(*itemTemplate).Get<ListCell>());
  return list[listIndex++].Get();
}

void CellPool::ShowFilled() {
  if (ResetAnchoredPosition) UiRect::Of(*this).SetAnchoredPosition({0, 0});
  Show(true);
}

bool CellPool::PrepareToScroll() {
  // Cells that were just filled have no valid positions or extent until the layout has run.
  Canvases::UpdateLayout();
  if (!scrollRect) Log::Warning("scrollRect을 설정해주세요.");
  return scrollRect != nullptr;
}

Tween CellPool::ScrollTo(float offset, float duration) {
  ScrollView* view = scrollRect.Get();
  return Tween::To(
      view, [view] { return view->Offset(); }, [view](float value) { view->SetOffset(value); },
      std::clamp(offset, 0.0f, view->MaxOffset()), duration);
}

}  // namespace kestrapine
