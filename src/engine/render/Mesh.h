#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/GlObject.h"

namespace kestrapine {

/// For a triangle (a, b, c), cross(b - a, c - a) points outwards: seen from outside it runs clockwise.
struct MeshData {
  std::vector<Vec3> positions;
  /// One for each position, or none for flat shading.
  std::vector<Vec3> normals;
  /// One for each position, or none for white. Their alpha plays no part in opacity.
  std::vector<Color> colors;
  std::vector<std::uint32_t> indices;
};

/// Triangles that never change, shared by whoever draws them or casts rays at them.
class Mesh {
 public:
  /// Throws when the lists do not fit together or a position is not finite. Needs no renderer.
  explicit Mesh(MeshData data);

  /// Of size 1 about the origin; the quad lies in the xy plane and faces -z.
  static std::shared_ptr<Mesh> Cube();
  static std::shared_ptr<Mesh> Quad();

  /// With normals and colours filled in.
  const MeshData& Data() const { return data; }
  const std::vector<Vec3>& Positions() const { return data.positions; }
  const std::vector<std::uint32_t>& Indices() const { return data.indices; }
  int TriangleCount() const { return static_cast<int>(data.indices.size() / 3); }
  const Bounds& LocalBounds() const { return bounds; }

  /// Feeds position, normal and colour to attributes 0, 1 and 2 of the program in use.
  void Draw() const;

 private:
  void Upload() const;

  MeshData data;
  Bounds bounds;
  mutable GlObject vertexArray;
  mutable GlObject vertexBuffer;
  mutable GlObject indexBuffer;
};

}  // namespace kestrapine
