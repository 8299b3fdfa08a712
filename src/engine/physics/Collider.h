#pragma once

#include <functional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/physics/Triangle.h"
#include "engine/render/Listed.h"

namespace kestrapine {

class Mesh;

/// A surface that casts hit and trigger volumes notice. Nothing is simulated.
class Collider : public Listed<Collider> {
 public:
  /// The triangles of those of its parts whose boxes pass the test, all in world space. There are none
  /// while its node is being destroyed.
  std::vector<Triangle> TrianglesNear(const std::function<bool(const Bounds&)>& isNear) const;

 protected:
  struct Part {
    const Mesh* mesh;
    Mat4 toWorld;
  };

  virtual std::vector<Part> Parts() const = 0;
};

}  // namespace kestrapine
