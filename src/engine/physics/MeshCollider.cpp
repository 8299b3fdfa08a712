/*
 * Collects the meshes of its node's renderers afresh on each call, so a swapped mesh or a moved
 * node counts at once.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Node.h"
#include "engine/render/MeshRenderer.h"

namespace kestrapine {

std::vector<Collider::Part> MeshCollider::Parts() const {
  std::vector<Part> parts;
  for (const auto& component : GetNode().Components()) {
    const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
    // The part does not own the mesh, so it must be used before the renderer lets go of it.
    if (renderer && renderer->mesh) parts.push_back({renderer->mesh.get(), GetNode().WorldMatrix()});
  }
  return parts;
}

}  // namespace kestrapine
