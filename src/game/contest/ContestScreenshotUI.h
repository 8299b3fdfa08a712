#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

class ContestRankIconUI;
class Label;

/// The caption that a medallist's screenshots carry.
class ContestScreenshotUI : public Component {
 public:
  /// Adds it hidden.
  static ContestScreenshotUI& Build(Node& parent);

  void UpdateUI(int contestNo, int rank, int likes);
  void Show(bool visible);

 private:
  Ref<Label> contestInfoText;
  Ref<Label> likeNumberText;
  Ref<ContestRankIconUI> rankIcons;
};

}  // namespace kestrapine
