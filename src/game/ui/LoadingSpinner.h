#pragma once

#include "engine/core/Node.h"
#include "engine/math/Color.h"

namespace kestrapine {

/// Turns its node clockwise in steps, whatever the time scale.
class LoadingSpinner : public Component {
 public:
  int FrameCount = 12;
  /// Of a whole turn, in seconds.
  float SpinDuration = 0.8f;

  /// Adds a ring of dots, `size` units across, in the middle of `parent`.
  static LoadingSpinner& Build(Node& parent, float size, Color color);

  void Show(bool visible) { GetNode().SetActive(visible); }

 protected:
  void OnFrame() override;

 private:
  float sinceLastStep = 0;
};

}  // namespace kestrapine
