#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Place.h"

namespace kestrapine {

/// Confines the node's descendants, for drawing and for the pointer, to the upright box around its
/// rectangle. Of nested masks, only the innermost rounded one rounds.
class Mask final : public Component {
 public:
  explicit Mask(float cornerRadius = 0) : cornerRadius(cornerRadius) {}

  float cornerRadius;
  /// Lets the descendants reach this far beyond the rectangle, to leave room for shadows and badges.
  Insets overhang;
};

}  // namespace kestrapine
