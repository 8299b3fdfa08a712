#pragma once

#include "game/ui/TabButton.h"

namespace kestrapine {

class Image;

/// A tab of the item store that shows a diorama's icon and name. Its id is the diorama's.
class DioramaCategoryButton : public TabButton {
 public:
  static constexpr float Width = 310;

  /// Makes the node such a tab.
  static void Build(Node& node);

  void UpdateName() override;

 protected:
  void OnInit() override;

 private:
  Ref<Image> icon;
};

}  // namespace kestrapine
