#pragma once

#include <memory>
#include <string>
#include <vector>

#include <tiny_gltf.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace kestrapine {

class Node;

/// A binary glTF file, read into our own types and space. Everything throws at what is damaged.
class GltfFile {
 public:
  explicit GltfFile(const std::string& bytes);

  /// The nodes at the top of the file's scene.
  const std::vector<int>& SceneNodes() const;
  const tinygltf::Node& NodeAt(int index) const;
  MeshData ReadMesh(const tinygltf::Primitive& primitive) const;
  const std::vector<tinygltf::Primitive>& Primitives(int mesh) const;
  /// A negative index gives the default.
  Material ReadMaterial(int index) const;

  static void ReadTransform(const tinygltf::Node& source, Node& node);

 private:
  /// Missing components read as (0, 0, 0, 1).
  std::vector<glm::dvec4> ReadAccessor(int index) const;
  std::vector<glm::dvec4> ReadAttribute(const tinygltf::Primitive& primitive, const char* name) const;
  std::vector<std::uint32_t> ReadTriangles(const tinygltf::Primitive& primitive,
                                           std::size_t vertexCount) const;

  tinygltf::Model file;
};

}  // namespace kestrapine
