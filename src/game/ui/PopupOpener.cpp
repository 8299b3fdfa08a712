/*
 * Opens its template through `PopupManager`, having loaded the pictures at creation; one that
 * fails to load stays in `kept` as null.
 */
#include "game/ui/PopupOpener.h"

#include "engine/render/Texture.h"
#include "game/ui/PopupManager.h"

namespace kestrapine {

Popup& PopupOpener::OpenPopup() {
  return PopupManager::Instance()->OpenPopup(popup);
}

void PopupOpener::OnCreated() {
  for (const SpriteAsset& picture : pictures) {
    kept.push_back(picture.Load());
    if (kept.back()) kept.back()->Prepare();
  }
}

}  // namespace kestrapine
