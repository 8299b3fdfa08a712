/*
 * Gathers world-space triangles from the meshes that a derived class lists in `Parts`. Whole parts
 * are kept or skipped by their boxes, so a part that passes yields all its triangles, near or not.
 */
#include "engine/physics/Collider.h"

#include <span>

#include "engine/core/Node.h"
#include "engine/render/Mesh.h"

namespace kestrapine {

std::vector<Triangle> Collider::TrianglesNear(const std::function<bool(const Bounds&)>& isNear) const {
  std::vector<Triangle> triangles;
  if (GetNode().IsBeingDestroyed()) return triangles;
  for (const auto& [mesh, toWorld] : Parts()) {
    if (!isNear(mesh->LocalBounds().Transformed(toWorld))) continue;
    const std::vector<Vec3>& positions = mesh->Positions();
    const std::vector<std::uint32_t>& indices = mesh->Indices();
    // Expects a multiple of three indices; otherwise the last round would read past the end.
    for (std::size_t first = 0; first < indices.size(); first += 3) {
      const Triangle local{positions[indices[first]], positions[indices[first + 1]],
                           positions[indices[first + 2]]};
      triangles.push_back(local.Transformed(toWorld));
    }
    // A negative determinant means a mirroring transform, such as a scale of (-1, 1, 1). Only this
    // part's triangles, the last ones added, may then be flipped.
    if (glm::determinant(toWorld) >= 0) continue;
    // A mirror turns the surface inside out.
    for (Triangle& triangle : std::span(triangles).last(mesh->TriangleCount()))
      std::swap(triangle.b, triangle.c);
  }
  return triangles;
}

}  // namespace kestrapine
