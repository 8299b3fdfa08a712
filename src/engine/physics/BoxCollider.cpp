/*
 * Presents its box as a cube mesh that all box colliders share, stretched to size.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Node.h"
#include "engine/render/Mesh.h"

namespace kestrapine {

std::vector<Collider::Part> BoxCollider::Parts() const {
  static const std::shared_ptr<Mesh> cube = Mesh::Cube();
  // Read from the right: scale, then shift to the box's centre, then the node's matrix.
  return {{cube.get(), glm::scale(glm::translate(GetNode().WorldMatrix(), box.Center()), box.Size())}};
}

}  // namespace kestrapine
