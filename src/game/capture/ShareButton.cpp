/*
 * Opens the screenshot overlay when its node's button is clicked. OnCreated looks for that Button
 * on the same node, so Build adds the component to an icon button that already exists.
 */
#include "game/capture/ShareButton.h"

#include "engine/ui/Button.h"
#include "game/capture/ScreenshotUI.h"
#include "game/ui/Widgets.h"

namespace kestrapine {

ShareButton& ShareButton::Build(Node& parent, const Place& place, ScreenshotUI& overlay) {
  auto& share =
      Widgets::AddIconButton(parent, "shareButton", place, "photo_camera").GetNode().Add<ShareButton>();
  share.screenshotUI = overlay;
  return share;
}

void ShareButton::ReadyScreenshot() {
  screenshotUI->ReadyScreenshot();
}

void ShareButton::OnCreated() {
  GetNode().Get<Button>()->onClick.Connect(this, &ShareButton::ReadyScreenshot);
}

}  // namespace kestrapine
