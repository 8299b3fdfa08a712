#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace kestrapine {

class Drawable;

/// Eases colours after the `Toggle` on its node, however that was set.
class ToggleLook final : public Component {
 public:
  struct Tint {
    Ref<Drawable> target;
    Color off;
    Color on;
  };

  std::vector<Tint> tints;

 protected:
  void OnEnabled() override;
  void OnFrame() override;

 private:
  float Goal() const;
  void Show(float value);

  /// 0 is off and 1 on.
  float shown = 0;
  /// What is set as it appears is shown without easing.
  bool hasJustAppeared = false;
};

}  // namespace kestrapine
