/*
 * Turns the bytes of a glTF file into a tree of nodes with renderers, held under one root. Decode
 * decides whether a lone top node becomes the root or hangs below it, and TreeBuilder fills in the
 * rest, parents before children. The builder remembers the meshes and materials it has read, so
 * nodes that share them in the file share the objects too.
 */
#include "engine/render/Model.h"

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Node.h"
#include "engine/render/GltfFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRecords.h"

namespace kestrapine {
namespace {

// Build calls itself once per level, so this also bounds the stack it takes.
constexpr int DeepestNesting = 64;

/// Makes the nodes of a file, sharing among them what the file shares.
class TreeBuilder {
 public:
  explicit TreeBuilder(const GltfFile& file) : file(file) {}

  void Build(int index, Node& node, int depth) {
    const tinygltf::Node& source = file.NodeAt(index);
    try {
      // Stops loops as well: if node 3 holds 5 and 5 holds 3, the second visit to 3 throws.
      if (!built.insert(index).second) throw std::runtime_error("it has two parents, or lies inside itself");
      if (depth > DeepestNesting) throw std::runtime_error("it is nested too deeply");
      GltfFile::ReadTransform(source, node);
      if (source.mesh >= 0) AddRenderers(source.mesh, node);
      if (source.extras.IsObject()) {
        RenderRecords::ApplyExtras(RenderRecords::Parse(source.extras_json_string), node);
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("node \"{}\": {}", node.name, error.what()));
    }
    // Outside the `try`, so an error carries the name of the node at fault and not those of its
    // ancestors as well.
    AddChildren(source.children, node, depth + 1);
  }

  void AddChildren(const std::vector<int>& indices, Node& parent, int depth) {
    for (const int index : indices) Build(index, parent.AddChild(file.NodeAt(index).name), depth);
  }

 private:
  void AddRenderers(int meshIndex, Node& node) {
    for (const tinygltf::Primitive& primitive : file.Primitives(meshIndex)) {
      // The key is the primitive's address, so the file must stay put while the builder works.
      std::shared_ptr<Mesh>& mesh = meshes[&primitive];
      if (!mesh) mesh = std::make_shared<Mesh>(file.ReadMesh(primitive));
      std::shared_ptr<Material>& material = materials[primitive.material];
      if (!material) material = std::make_shared<Material>(file.ReadMaterial(primitive.material));
      if (mesh->TriangleCount() > 0) node.Add<MeshRenderer>(mesh, material);
    }
  }

  const GltfFile& file;
  std::set<int> built;
  std::map<const tinygltf::Primitive*, std::shared_ptr<Mesh>> meshes;
  std::map<int, std::shared_ptr<Material>> materials;
};

// In "hero.glb", a lone top node "Body" that has a mesh stays a child; one that merely groups
// children merges into the root.
bool StandsForWholeFile(const tinygltf::Node& node, const std::string& fileName) {
  return node.name == fileName || node.name.empty() || (node.mesh < 0 && !node.children.empty());
}

}  // namespace

Model::Model(std::unique_ptr<Node> root) : root(std::move(root)) {}

// Defined here, where Node is a complete type, as unique_ptr needs to delete it.
Model::~Model() = default;

std::shared_ptr<Model> Model::Decode(const std::string& bytes, const std::string& path) {
  const GltfFile file(bytes);
  auto root = std::make_unique<Node>(std::filesystem::path(path).filename());
  const std::vector<int>& top = file.SceneNodes();
  TreeBuilder builder(file);
  if (top.size() == 1 && StandsForWholeFile(file.NodeAt(top.front()), root->name)) {
    builder.Build(top.front(), *root, 0);
  } else {
    builder.AddChildren(top, *root, 1);
  }
  return std::make_shared<Model>(std::move(root));
}

}  // namespace kestrapine
