#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.h"

namespace kestrapine {

/// The burst where a piece lands: sparks, and marks of praise that spring out one after another.
class SnapEffect : public Component {
 public:
  /// Each has its mark as its first child, and they share one parent.
  std::vector<Ref<Node>> AnimationText;
  Ref<Node> particleFX;
  Vec3 startSize{0.5f};
  Vec3 endSize{1};

  static std::unique_ptr<Node> MakeTemplate();

  /// Takes the mean sizes of the piece and the model, and the camera size that the effect was made for.
  void Play(float selfSize, float totalSize, float defaultCameraOrthSize);

 private:
  Routine SpringOut(float distanceScale, float textScale);
};

}  // namespace kestrapine
