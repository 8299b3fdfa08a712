/*
 * Builds the node tree of a diorama from its description. Each item is first made once as an
 * original, with renderers, emitters and sub-pieces, and is then copied to its spots under the
 * model. Shapes are split by finish into one mesh each, and the materials are shared for the whole
 * run, so the finish of a renderer can be told from its material pointer.
 */
#include "bake/dioramas/Assembler.h"

#include <unordered_map>

#include <fmt/core.h>

#include "bake/dioramas/Survey.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Water.h"
#include "game/models/ModelTags.h"

namespace kestrapine::bake {
namespace {

using content::Finish;

// The finish is used as an unchecked index, so the array must keep the order and number of the
// Finish values. The array is static because LookTagOf compares pointers: a new material for each
// call would never match.
const std::shared_ptr<Material>& MaterialOf(Finish finish) {
  static const std::array materials{
      std::make_shared<Material>(Material{.name = "matte"}),
      std::make_shared<Material>(Material{.name = "glow", .kind = MaterialKind::Glow}),
      std::make_shared<Material>(
          Material{.name = "glass_trans", .kind = MaterialKind::Transparent, .opacity = 0.38f}),
      std::make_shared<Material>(
          Material{.name = "water_trans", .kind = MaterialKind::Transparent, .opacity = 0.8f})};
  return materials[static_cast<int>(finish)];
}

/// Null when no face has the finish. Equal corners become one vertex.
std::shared_ptr<Mesh> MeshOf(const content::Shape& shape, Finish finish) {
  MeshData data;
  std::unordered_map<std::string_view, std::uint32_t> vertices;
  for (const content::Face& face : shape.Faces()) {
    if (face.finish != finish) continue;
    for (const content::Corner& corner : face.corners) {
      // The key is a view of the corner's own bytes, not a copy, and is used only while the loop
      // over the faces runs. Corners are equal only bit for bit, so coordinates of 0.0 and -0.0
      // give two vertices.
      const std::string_view bytes(reinterpret_cast<const char*>(&corner), sizeof corner);
      // The size before insertion is the next free number, and emplace keeps the old number of a
      // known corner. Corners A B C A C D give the indices 0 1 2 0 2 3 and four vertices.
      const auto [vertex, isNew] = vertices.emplace(bytes, vertices.size());
      data.indices.push_back(vertex->second);
      if (!isNew) continue;
      data.positions.push_back(corner.position);
      data.normals.push_back(corner.normal);
      data.colors.push_back(corner.color);
    }
  }
  return data.indices.empty() ? nullptr : std::make_shared<Mesh>(std::move(data));
}

Node& Place(Node& parent, const Node& original, const content::Spot& spot) {
  Node& copy = parent.AddCopyOf(original);
  copy.SetLocalPosition({spot.x, spot.y, spot.z});
  copy.SetLocalEulerAngles({0, spot.yaw, 0});
  return copy;
}

// The first glass or glow renderer found decides the tag. Matte and water are passed over, and a
// subtree with nothing else gets an empty tag.
std::string_view LookTagOf(const Node& node) {
  for (const MeshRenderer* renderer : node.GetAllInSubtree<MeshRenderer>()) {
    if (renderer->material == MaterialOf(Finish::Glass)) return ModelTags::TRANS;
    if (renderer->material == MaterialOf(Finish::Glow)) return ModelTags::EMISSIVE;
  }
  return "";
}

void AddItem(Node& model, const content::Item& item) {
  Node original(item.subPieces.empty() ? item.name : Survey::SetPrefix + item.name);
  Clothe(original, item.shape);
  // Comes after Clothe, which adds the renderers it looks at, and before the sub-pieces, whose
  // finishes therefore don't affect the name.
  original.name += LookTagOf(original);
  for (const ParticleSettings& emitter : item.emitters) original.Add<ParticleEmitter>(emitter);
  for (const content::SubPiece& subPiece : item.subPieces) {
    Node subOriginal(subPiece.name);
    Clothe(subOriginal, subPiece.shape);
    for (const content::Spot& spot : subPiece.spots) Place(original, subOriginal, spot);
  }
  int number = 0;
  for (const content::Spot& spot : item.spots) {
    Node& copy = Place(model, original, spot);
    // Three spots give the endings " 1", " 2" and " 3", while a single spot leaves the name bare.
    // An item without spots places nothing, but can still end a tab.
    if (item.spots.size() > 1) copy.name += fmt::format(" {}", ++number);
  }
  if (item.endsTab) model.AddChild(Survey::TabBreak);
}

}  // namespace

void Clothe(Node& node, const content::Shape& shape) {
  for (Finish finish : {Finish::Matte, Finish::Glow, Finish::Glass}) {
    if (auto mesh = MeshOf(shape, finish)) node.Add<MeshRenderer>(mesh, MaterialOf(finish));
  }
  // Water is left out of the loop above because its mesh goes on a child of its own, together with
  // the Water component.
  if (auto mesh = MeshOf(shape, Finish::Water)) {
    Node& water = node.AddChild(std::string(ModelTags::WATER));
    water.Add<MeshRenderer>(mesh, MaterialOf(Finish::Water));
    water.Add<Water>();
  }
}

std::unique_ptr<Node> Assemble(const content::Diorama& diorama) {
  auto model = std::make_unique<Node>(diorama.id);
  for (const content::Item& item : diorama.Items()) AddItem(*model, item);
  return model;
}

}  // namespace kestrapine::bake
