#include "game/ui/PopupOpener.h"

#include "game/ui/PopupManager.h"

namespace kestrapine {

Popup& PopupOpener::OpenPopup() {
  return PopupManager::Instance()->OpenPopup(popup);
}

}  // namespace kestrapine
