/*
 * Sorts the catalogue's rows into groups by level and passes requests on to the group concerned. A
 * row's position in its group's dataList also serves as the index of its cell, so the group must
 * show the rows in that order. highlightTarget remembers the latest highlighted cell so that it
 * can be stopped later.
 */
#include "game/catalogue/DioramaGroupView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/catalogue/DioramaGroupList.h"
#include "game/catalogue/DioramaListItem.h"
#include "game/player/PlayData.h"
#include "game/ui/MessagePopup.h"

namespace kestrapine {

void DioramaGroupView::ShowList(const std::vector<DioramaListItemData>& rows) {
  groupData.clear();
  for (const DioramaListItemData& row : rows) {
    DioramaListGroupData& group = groupData[row.Level()];
    group.level = row.Level();
    group.dataList.push_back(row);
  }
  std::vector<DioramaListGroupData> groups;
  for (const auto& [level, group] : groupData) groups.push_back(group);
  list->ShowList(groups);
}

void DioramaGroupView::ToggleView(int level) {
  if (groupData.empty()) return;
  // With groups 1, 2 and 5, level 4 falls back to 5. The last key exists only because an empty map
  // has returned above. A group that is already open gets closed.
  GroupOf(groupData.contains(level) ? level : groupData.rbegin()->first)->ToggleView();
}

DioramaListItem* DioramaGroupView::HighlightItem(int level, int index, bool highlight) {
  DioramaGroupItem* group = GroupOf(level);
  highlightTarget = group ? group->HighlightItem(index, highlight) : nullptr;
  if (highlight && highlightTarget) list->Reveal(*highlightTarget);
  return highlightTarget.Get();
}

void DioramaGroupView::StopHighlightItem() {
  if (highlightTarget) highlightTarget->Highlight(false);
}

void DioramaGroupView::HighlightIncompletedAfter(MessagePopup* toast) {
  // Replaces the awaited toast even while the routine runs. The routine tests the member afresh,
  // so it then waits for the newer toast, and a second routine is not needed. A null toast leaves
  // an earlier wait in place.
  if (toast) awaitedToast = *toast;
  if (awaiting.IsRunning()) return;
  if (!awaitedToast) {
    HighlightIncompleted();
    return;
  }
  awaiting = Start(HighlightWhenGone());
}

Routine DioramaGroupView::HighlightWhenGone() {
  co_await Until([this] { return !awaitedToast; });
  HighlightIncompleted();
}

void DioramaGroupView::HighlightIncompleted() {
  const int level = PlayData::CurrentLevel();
  const auto group = groupData.find(level);
  if (group == groupData.end()) return;
  // HighlightItem overwrites highlightTarget, so the old cell must be stopped while it is still
  // known.
  StopHighlightItem();

  const std::vector<DioramaListItemData>& rows = group->second.dataList;
  const auto unfinished = std::ranges::find_if(
      rows, [](const DioramaListItemData& row) { return !PlayData::IsCompleteDiorama(row.ID); });
  if (unfinished == rows.end()) {
    Log::Error("no diorama!");
    return;
  }
  // The distance from the start is the cell's index: with the first two rows complete, it is 2.
  HighlightItem(level, unfinished - rows.begin(), true);
}

void DioramaGroupView::OnCreated() {
  list->onFocusGroupItem = {list.Get(), &DioramaGroupList::FocusToItem};
}

DioramaGroupItem* DioramaGroupView::GroupOf(int level) const {
  return list->FindItem([level](const DioramaGroupItem& group) { return group.Data.level == level; });
}

}  // namespace kestrapine
