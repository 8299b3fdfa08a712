/*
 * Gives the screen a display of known size and density, changes the graphic setting, and compares
 * the resulting resolution and renderer quality.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "game/base/GraphicSettingManager.h"

namespace kestrapine {
namespace {

TEST(GraphicSettingManager, ChoosesQualityAndResolutionByTheDisplaysDensity) {
  // At 480 dpi, medium keeps two thirds of each side: 1440 becomes 960, and 2960 becomes 1973.33,
  // whose fraction is dropped. At 240 dpi the same setting keeps the full size.
  const struct {
    float dpi;
    GraphicSetting setting;
    IVec2 resolution;
    int quality;
  } cases[] = {{480, GraphicSetting::medium, {960, 1973}, 1},
               {480, GraphicSetting::low, {768, 1578}, 0},
               {480, GraphicSetting::high, {960, 1973}, 2},
               {480, GraphicSetting::veryHigh, {1440, 2960}, 2},
               {240, GraphicSetting::medium, {1440, 2960}, 1}};
  for (const auto& [dpi, setting, resolution, quality] : cases) {
    Screen::SetDisplay({.size = {1440, 2960}, .dpi = dpi});
    GraphicSettingManager::Instance()->ChangeGraphicSetting(setting);
    EXPECT_EQ(Screen::Size(), resolution) << Screen::Width() << "x" << Screen::Height();
    EXPECT_EQ(Renderer::Quality(), quality);
  }
}

}  // namespace
}  // namespace kestrapine
