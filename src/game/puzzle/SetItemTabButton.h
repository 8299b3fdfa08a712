#pragma once

#include "game/puzzle/ItemGroupData.h"
#include "game/ui/ListItemRenderer.h"

namespace kestrapine {

class Label;
class Toggle;

/// One of the puzzle's tabs. Turning it on, by a tap or by code, reports a click.
class SetItemTabButton : public ListItemRenderer<ItemGroupData*> {
 public:
  Ref<Label> nameText;
  Ref<Toggle> toggle;
  Ref<Node> completedIcon;

  void Select(bool selected);
  void UpdateUI() override;

 protected:
  void OnCreated() override;
  void OnInit() override;
};

}  // namespace kestrapine
