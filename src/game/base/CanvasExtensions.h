#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace kestrapine {

/// Positions in canvas units from the centre of the canvas, which always covers the screen.
struct CanvasExtensions {
  static Vec2 ViewportToCanvasPosition(Vec2 viewportPosition) {
    return (viewportPosition - 0.5f) * Canvas::Size();
  }
  static Vec2 WorldToCanvasPosition(Vec3 worldPosition, const Camera& camera = *Camera::Main()) {
    return ViewportToCanvasPosition(camera.WorldToViewport(worldPosition));
  }
};

}  // namespace kestrapine
