#pragma once

#include "engine/core/Node.h"
#include "engine/core/Tween.h"

namespace kestrapine {

/// Swells a node, lets it dip, and leaves it at its present scale.
inline Tween Bounce(Node& node) {
  const Vec3 scale = node.LocalScale();
  return Tween::Sequence(&node)
      .Append(Tween::Scale(node, scale * 1.2f, 0.2f))
      .Append(Tween::Scale(node, scale * 0.9f, 0.15f).SetEase(Ease::InOutSine))
      .Append(Tween::Scale(node, scale, 0.1f).SetEase(Ease::InOutSine));
}

}  // namespace kestrapine
