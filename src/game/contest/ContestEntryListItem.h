#pragma once

#include "game/online/ContestRankData.h"
#include "game/ui/ListItemRenderer.h"

namespace kestrapine {

class ContestEntryThumbnail;
class ContestRankIconUI;
class Image;
class Label;

/// An entry's card, in a page of the running contest or in a ranking.
class ContestEntryListItem : public ListItemRenderer<ContestRankData> {
 public:
  static constexpr float Height = 624;

  static void Build(Node& grid);

  void UpdateUI() override;

 protected:
  void OnDespawn() override;

 private:
  Ref<ContestEntryThumbnail> thumbnail;
  Ref<ContestRankIconUI> rankIcons;
  Ref<Label> titleText;
  Ref<Image> userIcon;
  Ref<Label> nicknameText;
  Ref<Node> heartIcon;
  Ref<Label> likesText;
};

}  // namespace kestrapine
