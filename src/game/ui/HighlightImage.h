#pragma once

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace kestrapine {

class Image;

/// Pulses an image, otherwise invisible, to point at something.
class HighlightImage : public Component {
 public:
  Ref<Image> image;
  /// Of one pulse, in seconds.
  float duration = 1;
  /// Shown while highlighting; may be empty.
  Ref<Node> addtionalObject;

  /// `Tween::Forever` pulses until it is stopped.
  void Highlight(int loops);
  void Stop();
  void Hide() { Stop(); }
  bool IsPlaying() const { return pulse.IsActive(); }

 protected:
  void OnCreated() override;
  void OnDisabled() override { Stop(); }

 private:
  Tween pulse;
};

}  // namespace kestrapine
