#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

class Image;
class Picture;

/// Shows a blurred picture of the scene behind the popup on its node.
class CaptureAndBlurUI : public Component {
 public:
  enum class ScreenShotMode { All, MainCamera, UICamera };

  Ref<Image> blurImage;
  ScreenShotMode screenShotMode = ScreenShotMode::All;
  /// Of the fade in, in seconds.
  float duration = 0.3f;

  /// Of the box, in pixels to either side, and how often it passes.
  int radius = 2;
  int iterations = 2;
  /// The blur runs on the processor, so the capture is tiny.
  static constexpr float DefaultResolutionScale = 0.06f;
  float resolusionScale = DefaultResolutionScale;

  /// Finds the present scene's cameras.
  static void InitCameras();
  /// Of the dialogs' backdrops.
  static float DialogResolutionScale();
  /// A box blur that repeats the border; the result is opaque.
  static Picture Blur(Picture image, int radius, int iterations);

  void StartCaptureAndBlur();

 private:
  Picture GetCaptureImage() const;
};

}  // namespace kestrapine
