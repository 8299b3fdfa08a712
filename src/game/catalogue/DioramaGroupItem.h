#pragma once

#include <array>

#include "game/data/DioramaListItemData.h"
#include "game/ui/ListItemRenderer.h"

namespace kestrapine {

class DioramaListItem;
class DioramaListUI;
class Label;

/// The dioramas of one level, under a title that opens and closes them.
class DioramaGroupItem : public ListItemRenderer<DioramaListGroupData> {
 public:
  Ref<Label> nameText;
  Ref<Button> titleButton;
  /// The first is shown while the group is closed, the second while it is open.
  std::array<Ref<Node>, 2> stateIcons;
  Ref<DioramaListUI> list;
  /// The group has just opened.
  Callback<DioramaGroupItem&> onFocus;

  bool IsOpen() const;
  void ToggleView();
  void UpdateUI() override;
  /// A closed group opens to show the highlight. Null when there is no such cell.
  DioramaListItem* HighlightItem(int index, bool highlight);

 protected:
  void OnCreated() override;
  void OnInit() override;
  void OnShow() override { UpdateState(); }

 private:
  void UpdateState();
};

}  // namespace kestrapine
