#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

class Button;
class ContestEntryThumbnail;
class ContestRankIconUI;
class Label;
struct ContestInfoData;

/// The previous contest's banner, with how the player's own entry fared.
class ContestResultTabMyInfo : public Component {
 public:
  Ref<Button> thumbnailButton;

  /// Adds to a page's column.
  static ContestResultTabMyInfo& Build(Node& page);

  /// Hides the banner.
  void InitUI();
  void UpdateUI(const ContestInfoData& info);

 private:
  Ref<Label> contestTitleText;
  Ref<ContestEntryThumbnail> thumbnail;
  Ref<Label> titleText;
  Ref<Node> counters;
  Ref<Label> likesText;
  Ref<Label> commentsText;
  Ref<ContestRankIconUI> rankIcons;
};

}  // namespace kestrapine
