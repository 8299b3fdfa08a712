/*
 * Puts an achievement's icon and requirements into the toast, and leaves its showing, fading and
 * closing to the base class.
 */
#include "game/ui/LockedAchievementPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace kestrapine {

void LockedAchievementPopup::SetRequired(std::shared_ptr<Texture> iconSprite,
                                         const std::string& requirements) {
  icon->texture = std::move(iconSprite);
  requirementText->SetText(requirements);
}

}  // namespace kestrapine
