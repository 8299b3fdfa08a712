#include "game/ui/PopupOpener.h"

#include "engine/render/Texture.h"
#include "game/ui/PopupManager.h"

namespace kestrapine {

Popup& PopupOpener::OpenPopup() {
  return PopupManager::Instance()->OpenPopup(popup);
}

void PopupOpener::OnFirstFrame() {
  if (!pictures.empty()) Start(KeepPictures());
}

Routine PopupOpener::KeepPictures() {
  for (const SpriteAsset& picture : pictures) {
    co_await NextFrame();
    kept.push_back(picture.Load());
    if (kept.back()) kept.back()->Prepare();
  }
}

}  // namespace kestrapine
