#pragma once

#include "engine/physics/Collider.h"

namespace kestrapine {

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(const Bounds& box = Bounds::Around(Vec3(0), Vec3(1))) : box(box) {}

  /// In the node's own space.
  Bounds box;

 protected:
  std::vector<Part> Parts() const override;
};

}  // namespace kestrapine
