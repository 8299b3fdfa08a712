#pragma once

#include "engine/math/Math.h"

namespace kestrapine {

class Camera;

/// What draws the interface over the cameras' pictures.
class Overlay {
 public:
  virtual ~Overlay() = default;

  /// Collects what there is to draw, and tells whether what the screen shows of it differs from what the
  /// last call collected.
  /// Called before any `Draw`: once a frame, and for each render on demand.
  virtual bool Gather() = 0;
  /// Whether, by the last `Gather`, the interface hides every camera's picture on the screen, as a popup's
  /// backdrop does. What it hides then changes nothing that `Gather` tells.
  virtual bool CoversScreen() const = 0;

  /// Draws what that camera shows, after the camera's own picture; with no camera, what lies over the
  /// whole screen, last of all. The target is bound, has no depth or stencil buffer and fills the
  /// viewport; its size need not be the screen's. Blending is on, for premultiplied alpha; depth test,
  /// culling and scissor test are off; texture unit 0 is active. All of that must be left so.
  virtual void Draw(const Camera* camera, IVec2 targetSize) = 0;
};

}  // namespace kestrapine
