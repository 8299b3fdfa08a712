#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

class ScreenshotUI;
struct Place;

/// Makes the button of its node open a screenshot overlay.
class ShareButton : public Component {
 public:
  Ref<ScreenshotUI> screenshotUI;

  /// Adds a round button named "shareButton".
  static ShareButton& Build(Node& parent, const Place& place, ScreenshotUI& overlay);

  void ReadyScreenshot();

 protected:
  void OnCreated() override;
};

}  // namespace kestrapine
