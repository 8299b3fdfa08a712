#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

/// While enabled, sweeps a band of light over the node's `Image` again and again.
class Shine final : public Component {
 public:
  /// In seconds.
  float duration = 0.8f;
  float pause = 0.5f;

 protected:
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  void Show(float progress);

  float elapsed = 0;
};

}  // namespace kestrapine
