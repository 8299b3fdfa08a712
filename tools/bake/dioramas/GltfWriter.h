#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/dioramas/Json.h"

namespace kestrapine {
class Mesh;
class Node;
struct Material;
}  // namespace kestrapine

namespace kestrapine::bake {

/// Writes binary glTF that `Model` reads back as the same tree.
class GltfWriter {
 public:
  /// Keeps names, poses, meshes, water and particles. What nodes share is written once.
  static std::string Write(const Node& root);
  /// A model of one bare node, such as a light or a backdrop.
  static std::string WriteMarker(const std::string& name, const Json& extras);

 private:
  using Primitive = std::pair<const Mesh*, const Material*>;

  GltfWriter();

  int AddNode(const Node& node);
  int AddMesh(const std::vector<Primitive>& primitives);
  int AddMaterial(const Material& material);
  Json AddGeometry(const Mesh& mesh);
  template <class Element>
  int AddAccessor(const std::vector<Element>& elements, int target, Json accessor);
  int Append(const char* list, Json entry);
  std::string Pack();

  Json document;
  std::string buffer;
  std::map<std::vector<Primitive>, int> meshes;
  std::map<const Material*, int> materials;
};

}  // namespace kestrapine::bake
