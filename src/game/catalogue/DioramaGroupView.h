#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/DioramaListItemData.h"

namespace kestrapine {

class DioramaGroupItem;
class DioramaGroupList;
class DioramaListItem;
class MessagePopup;

/// Lists dioramas in groups, by the level that they require.
class DioramaGroupView : public Component {
 public:
  Ref<DioramaGroupList> list;

  const std::map<int, DioramaListGroupData>& GroupData() const { return groupData; }

  /// Every group starts closed.
  void ShowList(const std::vector<DioramaListItemData>& rows);
  /// A level without a group means the highest group.
  void ToggleView(int level);
  /// Also brings the cell into view. Null when there is no such group or cell.
  DioramaListItem* HighlightItem(int level, int index, bool highlight);
  void StopHighlightItem();
  /// Points at the first unfinished diorama of the player's level, once the toast has gone, so that the
  /// list does not move from under it. With none, and none still awaited, at once.
  void HighlightIncompletedAfter(MessagePopup* toast);

 protected:
  void OnCreated() override;

 private:
  DioramaGroupItem* GroupOf(int level) const;
  void HighlightIncompleted();
  Routine HighlightWhenGone();

  std::map<int, DioramaListGroupData> groupData;
  Ref<DioramaListItem> highlightTarget;
  /// The latest toast that the pointing waits for.
  Ref<MessagePopup> awaitedToast;
  RoutineHandle awaiting;
};

}  // namespace kestrapine
