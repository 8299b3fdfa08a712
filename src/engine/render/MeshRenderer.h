#pragma once

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/render/Listed.h"

namespace kestrapine {

struct Material;
class Mesh;

/// Draws a mesh at its node. A node has one for each material of its shape.
class MeshRenderer final : public Listed<MeshRenderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  /// Nothing is drawn unless both are set. Copies of the node share them.
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;

  /// The material, first replaced by a copy if anyone else holds it.
  Material& OwnMaterial();

  /// Also right while the renderer is disabled or off stage.
  Bounds WorldBounds() const;
};

}  // namespace kestrapine
