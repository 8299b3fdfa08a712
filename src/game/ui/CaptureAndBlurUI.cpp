/*
 * Renders the scene's cameras into a small texture, blurs it on the processor and fades it in on
 * an image. InitCameras keeps the UI and background cameras in references shared by the whole
 * file, so it has to run for each scene before a capture. StartCaptureAndBlur then does capture,
 * blur and texture in one call.
 */
#include "game/ui/CaptureAndBlurUI.h"

#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/SceneScaffold.h"

namespace kestrapine {
namespace {

Ref<Camera> uiCamera;
Ref<Camera> backgroundCamera;

Camera* CameraNamed(const char* name) {
  const Node* node = Scenes::FindNamed(name);
  return node ? node->Get<Camera>() : nullptr;
}

void Capture(const Camera* camera, RenderTexture& target) {
  // A camera that was not found adds nothing to the picture.
  if (camera) camera->Render(target);
}

Picture CaptureScreen(IVec2 size, CaptureAndBlurUI::ScreenShotMode mode) {
  using enum CaptureAndBlurUI::ScreenShotMode;
  // At least one pixel each way, since a small scale can bring the size down to zero.
  RenderTexture target(glm::max(size, 1));
  // Drawn from back to front: background, main camera, UI. MainCamera mode therefore includes the
  // background.
  if (mode != UICamera) {
    Capture(backgroundCamera.Get(), target);
    Capture(Camera::Main(), target);
  }
  if (mode != MainCamera) Capture(uiCamera.Get(), target);
  return target.Read();
}

/// A window that slides along every row, or along every column.
Picture OneDimensialBlur(const Picture& image, int radius, Axis axis) {
  Picture blurred(image.Size());
  // A radius of 2 averages five pixels, each with a share of 0.2.
  const float share = 1.0f / (2 * radius + 1);
  for (int line = 0; line < image.Size()[1 - axis]; ++line) {
    const auto pointAt = [&](int index) {
      return axis == Horizontal ? IVec2(index, line) : IVec2(line, index);
    };
    const auto colorAt = [&](int index) { return image.At(pointAt(index).x, pointAt(index).y); };

    Color sum = Color::Clear();
    // The first window is centred on index 0 and so starts at -radius; this relies on At repeating
    // the border.
    for (int index = -radius; index <= radius; ++index) sum = sum + colorAt(index);
    for (int index = 0; index < image.Size()[axis]; ++index) {
      blurred.Set(pointAt(index).x, pointAt(index).y, (sum * share).WithAlpha(1));
      // With radius 2, the step from index 0 to 1 adds pixel 3 and drops pixel -2, so the work per
      // pixel does not grow with the radius.
      sum = sum + colorAt(index + radius + 1) - colorAt(index - radius);
    }
  }
  return blurred;
}

}  // namespace

void CaptureAndBlurUI::InitCameras() {
  uiCamera = CameraNamed(SceneScaffold::UICameraName);
  backgroundCamera = CameraNamed(SceneScaffold::BackgroundCameraName);
}

// A canvas scale factor of 2 halves the default of 0.06 to 0.03.
float CaptureAndBlurUI::DialogResolutionScale() {
  // As soft on a small screen as on a large one.
  return DefaultResolutionScale / Canvas::ScaleFactor();
}

Picture CaptureAndBlurUI::Blur(Picture image, int radius, int iterations) {
  for (int pass = 0; pass < iterations; ++pass) {
    image = OneDimensialBlur(OneDimensialBlur(image, radius, Horizontal), radius, Vertical);
  }
  return image;
}

void CaptureAndBlurUI::StartCaptureAndBlur() {
  blurImage->texture = std::make_shared<Texture>(Blur(GetCaptureImage(), radius, iterations));
  // Transparent before it is enabled, so that the fade starts from nothing.
  blurImage->color = Color::White().WithAlpha(0);
  blurImage->SetEnabled(true);
  blurImage->FadeTo(1, duration);
}

Picture CaptureAndBlurUI::GetCaptureImage() const {
  return CaptureScreen(Vec2(Screen::Size()) * resolusionScale, screenShotMode);
}

}  // namespace kestrapine
