/*
 * Gives a renderer a material of its own and measures its mesh in the world.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace kestrapine {

Material& MeshRenderer::OwnMaterial() {
  // A null pointer counts no holders, so it gets a default material.
  if (material.use_count() != 1) material = std::make_shared<Material>(material ? *material : Material{});
  return *material;
}

Bounds MeshRenderer::WorldBounds() const {
  return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(GetNode().WorldMatrix());
}

}  // namespace kestrapine
