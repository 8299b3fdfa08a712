#pragma once

#include "engine/math/Math.h"
#include "engine/render/Listed.h"
#include "engine/ui/Place.h"

namespace kestrapine {

class Camera;

/// The root of an interface. It always covers the screen, and scales its node so that world positions
/// below it are screen pixels. Canvases do not nest.
///
/// It is `Width` units wide and as high as the window's shape makes it. In a window wider than 9:16 it
/// keeps `MinHeight` and grows sideways, so that a tablet gets room beside the phone's column; a
/// `SafeArea` keeps the content to at most `MaxColumnWidth` of that.
class Canvas final : public Listed<Canvas> {
 public:
  static constexpr float Width = 1080;
  static constexpr float MinHeight = 1920;
  /// As wide as a 3:4 tablet; a still wider window shows a centred column of this.
  static constexpr float MaxColumnWidth = 1440;

  explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

  /// Higher is drawn later and hit first.
  int sortOrder;
  /// When set, the canvas is drawn as part of that camera's picture, under every canvas without one.
  Ref<Camera> camera;

  /// Screen pixels to a canvas unit.
  static float ScaleFactor();
  static Vec2 Size();
  /// What a notch or a system bar covers at the top and the bottom, in canvas units.
  static Insets SafeInsets();

  /// Follows the screen and lays out everything on the canvas.
  void UpdateLayout();

 protected:
  void OnEnabled() override;

 private:
  void FitScreen();
};

}  // namespace kestrapine
