/*
 * Builds the player's badge as a single pill that can be tapped, and ties its parts to `PlayData`.
 * `Build` has to fill the references before `OnFirstFrame` subscribes, because the subscriptions
 * write the level text and the picture through them.
 */
#include "game/screens/UserLevelButton.h"

#include "game/data/GameData.h"
#include "game/player/PlayData.h"
#include "game/ui/Widgets.h"

namespace kestrapine {

UserLevelButton& UserLevelButton::Build(Node& parent, const Place& place) {
  Node& pill = Widgets::AddPill(parent, "profileButton", place);
  Widgets::MakeRow(pill, {.left = 8, .right = 32}, 16);
  Widgets::MakeButton(pill);
  // The component sits on the same node as the button, so a caller can reach the button from the
  // badge returned.
  auto& badge = pill.Add<UserLevelButton>();
  badge.userIcon = Widgets::AddPicture(pill, "userIcon", Place::Sized(80, 80));
  badge.userLevelText =
      Widgets::AddLabel(pill, "userLevelText", Place().FitWidth(150), "", Theme::Body.OneLine());
  Place bar = Place::Height(24);
  // With a flex of 1 the bar takes the width that the picture and the level text leave over.
  bar.flex = 1;
  badge.progressBar = Widgets::AddProgressBar(pill, "progressBar", bar);
  return badge;
}

void UserLevelButton::OnFirstFrame() {
  PlayData::Level.Subscribe(this,
                            [this](int level) { userLevelText->SetText(fmt::format("Lv. {}", level)); });
  progressBar->fillAmount = PlayData::GetLevelProgress(PlayData::CurrentLevel());
  PlayData::UserIcon.Subscribe(this,
                               [this](int index) { userIcon->texture = GameData::GetProfileIcon(index); });
}

}  // namespace kestrapine
