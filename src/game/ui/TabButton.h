#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/math/Color.h"
#include "game/ui/ListItemRenderer.h"

namespace kestrapine {

class Label;

struct TabButtonData {
  int index = 0;
  std::string id;
};

/// One tab: a cell of a `TabButtonList`, or placed directly, where its owner sets `onClick`. Every
/// reference may be left empty.
class TabButton : public ListItemRenderer<TabButtonData> {
 public:
  Ref<Node> selectOn;
  Ref<Node> selectOff;
  Ref<Label> nameText;
  Color OnColor;
  Color OffColor;
  /// Their graphics take one of the two colours.
  std::vector<Ref<Node>> OnOffColorObjects;
  Ref<Node> lockIcon;

  /// Makes the node a pill-shaped tab, unselected, and adds a `T` to it.
  template <class T = TabButton>
  static T& BuildPill(Node& node) {
    T& tab = node.Add<T>();
    tab.AddPillLook();
    return tab;
  }

  bool IsSelected() const;
  void Select(bool selected);
  virtual void UpdateName();
  void SetInteractable(bool value);
  /// The lock shows when `value` is false.
  void SetLock(bool value);

 protected:
  void OnInit() override;

 private:
  void AddPillLook();
};

}  // namespace kestrapine
