/*
 * Works out one scaling ratio from the display's density and the chosen setting, then applies the
 * quality level and the scaled resolution together.
 */
#include "game/base/GraphicSettingManager.h"

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"

namespace kestrapine {
namespace {

constexpr float LowResolutionShare = 0.8f;

// `high` and `veryHigh` share level 2 and differ in resolution alone.
int QualityLevel(GraphicSetting setting) {
  if (setting == GraphicSetting::low) return 0;
  return setting == GraphicSetting::medium ? 1 : 2;
}

}  // namespace

void GraphicSettingManager::ChangeGraphicSetting(GraphicSetting setting) {
  const Display& display = Screen::GetDisplay();
  // Capped at 1, so a display below 320 dpi is not enlarged. At 480 dpi the ratio is 320 / 480,
  // about 0.67, which `low` cuts further to about 0.53.
  float downSamplingRatio = std::min(1.0f, targetDPI / display.dpi);
  Log::Info("downSamplingRatio = targetDPI/ Screen.dpi:{}/{}={}", targetDPI, display.dpi, downSamplingRatio);
  if (setting == GraphicSetting::low) downSamplingRatio *= LowResolutionShare;
  if (setting == GraphicSetting::veryHigh) downSamplingRatio = 1;

  const IVec2 resolution(Vec2(display.size) * downSamplingRatio);
  Renderer::SetQuality(QualityLevel(setting));
  Screen::SetResolution(resolution);
  Log::Info("SetResolustion:{}X{}", resolution.x, resolution.y);
}

}  // namespace kestrapine
