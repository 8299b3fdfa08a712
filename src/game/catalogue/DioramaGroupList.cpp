/*
 * Scrolls the catalogue to a group's title or to a single cell. Both ways first kill the tweens on
 * scrollRect, so that two scrolls never pull at once.
 */
#include "game/catalogue/DioramaGroupList.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"

namespace kestrapine {
namespace {

constexpr float FocusMargin = 20;
constexpr float FocusDuration = 0.5f;

}  // namespace

void DioramaGroupList::ShowList(const std::vector<DioramaListGroupData>& records) {
  ListUI::ShowList(records);
  // Copies the callback into the groups, so onFocusGroupItem must be set before the list is shown.
  for (DioramaGroupItem* group : GetList()) group->onFocus = onFocusGroupItem;
}

void DioramaGroupList::FocusToItem(DioramaGroupItem& item) {
  if (!PrepareToScroll()) return;
  Tween::KillAll(scrollRect.Get());
  // A title at y = -600 gives -20 + 600 = 580, which leaves 20 free above it.
  ScrollTo(-FocusMargin - UiRect::Of(item).AnchoredPosition().y, FocusDuration);
}

void DioramaGroupList::Reveal(const ListCell& cell) {
  if (!PrepareToScroll()) return;
  const Rect view = UiRect::Of(*scrollRect).ScreenRect();
  const Rect shown = UiRect::Of(cell).ScreenRect();
  if (shown.y >= view.y && shown.Max().y <= view.Max().y) return;
  Tween::KillAll(scrollRect.Get());
  CenterToItem(cell);
}

}  // namespace kestrapine
