#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "game/ui/UIPanel.h"

namespace kestrapine {

class Button;
class Screenshot;
class UiGroup;
class UiRect;

/// The overlay that takes the place of a screen's interface while the player photographs and shares.
class ScreenshotUI : public UIPanel {
 public:
  Ref<Screenshot> screenshot;
  Ref<UiGroup> canvasGroup;
  /// The screen's own interface, which is faded out while the overlay is open.
  std::vector<Ref<UiGroup>> targetCanvasGroups;
  Ref<Button> backButton;
  Ref<UiRect> shareButtonGroup;
  Ref<Button> faceBookButton;
  Ref<Button> instagramButton;
  Ref<Button> twitterButton;
  Ref<Button> otherShareButton;
  Ref<Button> cameraShotButton;
  Ref<UiGroup> cameraShotButtonCanvas;
  float FadeInOutTime = 0.5f;

  Signal<> onReady;
  /// Fires as the overlay begins to fade.
  Signal<> onUnready;

  /// Adds a closed overlay to a safe area. It must not lie inside the groups that it hides.
  static ScreenshotUI& Build(Node& safeArea, std::vector<Ref<UiGroup>> targets);

  void ReadyScreenshot();
  /// One step back: from the share buttons to the camera, and from there out.
  void Close() override;
  void BackToCaptureState() { ShowShareButtons(false); }
  void SetUIVisible(bool visible);

 protected:
  void OnCreated() override;

 private:
  void Shoot();
  void OnShot(bool isWritten);
  void ShowShareButtons(bool visible);
  void UnreadyScreenshot();
  void FadeIn();
  void FadeOut();

  bool screenshotTaken = false;
};

}  // namespace kestrapine
