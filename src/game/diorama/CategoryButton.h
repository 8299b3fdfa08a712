#pragma once

#include "game/ui/TabButton.h"

namespace kestrapine {

class Image;

/// A tab of the item store that shows a category's icon.
class CategoryButton : public TabButton {
 public:
  /// Makes the node such a tab, of class `T`.
  template <class T>
  static T& Build(Node& node) {
    T& tab = BuildPill<T>(node);
    tab.ReplaceNameByIcon();
    return tab;
  }

  void UpdateUI() override;

 protected:
  virtual void UpdateIcon();

  Ref<Image> icon;

 private:
  void ReplaceNameByIcon();
};

}  // namespace kestrapine
