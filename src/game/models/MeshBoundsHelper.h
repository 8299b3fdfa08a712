#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

namespace kestrapine {

class Camera;
class Node;

struct MeshBoundsHelper {
  /// The world box of the active meshes of a subtree, scenery aside; the origin when there is none.
  static Bounds GetBounds(const Node& target);
  /// What that box covers of the screen, through the main camera.
  static Rect GetRect(const Node& target);
  /// Half the height of the view in which the camera, turned as it is, just holds the box. `padding`
  /// adds shares of the box's width and height.
  static float FittingSize(const Bounds& bounds, const Camera& camera, Vec2 padding = {0, 0});
};

}  // namespace kestrapine
