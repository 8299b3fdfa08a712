/*
 * Builds and refreshes one cell of the profile icon grid. `OnInit` sets the icon itself, while
 * `UpdateUI` redoes the lock and the frame, which depend on the player's progress and choice. An
 * icon's position in the list of `GameData` is also, written as text, the key of its unlock row.
 */
#include "game/screens/ProfileIconListItem.h"

#include "game/data/GameData.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float FrameWidth = 8;
constexpr float IconMargin = 14;
constexpr Vec2 BadgeSize{64, 64};

}  // namespace

void ProfileIconListItem::Build(Node& grid) {
  using namespace Widgets;
  Node& node = AddArea(grid, "item", Place());
  MakeButton(node);
  auto& cell = node.Add<ProfileIconListItem>();
  cell.icon = AddPicture(node, "icon", Place::Fill(IconMargin));

  Image& frame = AddPlate(node, "selectedFrame", Place::Fill(), Theme::Teal, Corners::Round);
  frame.outline = FrameWidth;
  cell.selectedFrame = frame.GetNode();

  Node& overlay = AddArea(node, "lockOverlay");
  AddPlate(overlay, "veil", Place::Fill(IconMargin), Theme::Ink.WithAlpha(0.5f), Corners::Round);
  AddIcon(overlay, "lock", Place::At(Align::Center, BadgeSize), "lock", Theme::White);
  // Belongs inside the overlay: `UpdateUI` switches this picture's parent, which hides the veil,
  // the lock and the picture together.
  cell.lockIcon = AddPicture(overlay, "lockIcon", Place::At(Align::BottomRight, BadgeSize));
}

std::vector<SpriteAsset> ProfileIconListItem::Pictures() {
  // This is a copy, so the pictures appended below neither change the shared list nor lengthen the
  // loop.
  std::vector<SpriteAsset> pictures = GameData::Instance().profileIcons;
  for (int index = 0; index < std::ssize(GameData::Instance().profileIcons); ++index) {
    if (const AchievementData* required = RequiredAchievementOf(index))
      pictures.push_back(required->RewardIcon());
  }
  return pictures;
}

const AchievementData* ProfileIconListItem::RequiredAchievementOf(int iconIndex) {
  // The icon at index 3, for example, looks for the row "3".
  const ProfileIconInfo* info = ProfileIconInfo::Find(std::to_string(iconIndex));
  return info && !info->requiredAchievement.empty() ? AchievementData::Get(info->requiredAchievement)
                                                    : nullptr;
}

void ProfileIconListItem::UpdateUI() {
  const AchievementData* required = RequiredAchievement();
  // A locked icon without an achievement gets null, so that a reused cell does not keep an earlier
  // picture.
  if (Data.IsLocked()) lockIcon->texture = required ? required->GetRewardIcon() : nullptr;
  lockIcon->GetNode().Parent()->SetActive(Data.IsLocked());
  selectedFrame->SetActive(Data.index == PlayData::UserIcon.Get());
}

void ProfileIconListItem::OnInit() {
  icon->texture = GameData::GetProfileIcon(Data.index);
}

}  // namespace kestrapine
