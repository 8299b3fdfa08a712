#pragma once

#include <vector>

#include "game/data/SpriteAsset.h"
#include "game/player/ProfileIconData.h"
#include "game/ui/ListItemRenderer.h"
#include "game/ui/ListUI.h"

namespace kestrapine {

class Image;
struct AchievementData;

class ProfileIconListItem : public ListItemRenderer<ProfileIconData> {
 public:
  static void Build(Node& grid);
  /// All that the cells may show: every icon, and the picture of what unlocks each.
  static std::vector<SpriteAsset> Pictures();

  /// What unlocks the icon; null when its row names nothing, or it has no row.
  const AchievementData* RequiredAchievement() const { return RequiredAchievementOf(Data.index); }
  /// The same for the icon of an index.
  static const AchievementData* RequiredAchievementOf(int iconIndex);
  void UpdateUI() override;

 protected:
  void OnInit() override;

 private:
  Ref<Image> icon;
  /// The achievement's picture. Its parent is the lock overlay.
  Ref<Image> lockIcon;
  Ref<Node> selectedFrame;
};

using ProfileIconList = ListUI<ProfileIconListItem, ProfileIconData>;

}  // namespace kestrapine
