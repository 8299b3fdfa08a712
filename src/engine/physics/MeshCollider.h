#pragma once

#include "engine/physics/Collider.h"

namespace kestrapine {

/// Has the shape of all the mesh renderers on its node, enabled or not.
class MeshCollider final : public Collider {
 protected:
  std::vector<Part> Parts() const override;
};

}  // namespace kestrapine
