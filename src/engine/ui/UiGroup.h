#pragma once

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace kestrapine {

/// A canvas group: fades, disables or lets the pointer through its node and all below it.
class UiGroup final : public Component {
 public:
  float alpha = 1;
  /// When false, controls still stop the pointer but do not answer it.
  bool interactable = true;
  /// When false, the pointer passes through.
  bool blocksPointer = true;
  /// When true, its node and all below it are drawn with every pixel shut out, and the pointer and the
  /// list of elements pass them by. What their first drawing compiles and uploads is then ready before
  /// they are shown for real, with nothing changed on screen.
  bool isRehearsal = false;

  /// The node's group, which is added when it has none.
  static UiGroup& Of(Node& node);
  /// Whether every enabled group on the node and above it is interactable.
  static bool AllowsInteraction(const Node& node);

  /// Owned by the group.
  Tween FadeTo(float target, float duration) { return Tween::To(this, alpha, target, duration); }
};

}  // namespace kestrapine
