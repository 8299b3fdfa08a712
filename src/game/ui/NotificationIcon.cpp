/*
 * Adds a count badge to a node and keeps it active only while the count is above zero.
 */
#include "game/ui/NotificationIcon.h"

#include "game/ui/Widgets.h"

namespace kestrapine {

NotificationIcon& NotificationIcon::Build(Node& parent) {
  Label& label = Widgets::AddBadge(parent, "notificationIcon");
  // The component goes on the label's parent, so that `UpdateCount` hides the whole badge and not
  // just its number.
  auto& badge = label.GetNode().Parent()->Add<NotificationIcon>();
  badge.numberText = label;
  badge.UpdateCount(0);
  return badge;
}

void NotificationIcon::UpdateCount(int count) {
  GetNode().SetActive(count > 0);
  numberText->SetText(std::to_string(count));
}

}  // namespace kestrapine
