#pragma once

#include "game/base/GraphicSetting.h"
#include "game/base/PersistentSingleton.h"

namespace kestrapine {

/// Turns the player's graphics choice into a quality level and the size of the picture that is drawn.
class GraphicSettingManager : public PersistentSingleton<GraphicSettingManager> {
 public:
  /// Denser displays are drawn at this density, except at `veryHigh`.
  static constexpr float targetDPI = 320;

  void ChangeGraphicSetting(GraphicSetting setting);
};

}  // namespace kestrapine
