/*
 * Makes catalogue items from their templates, measures them and makes them pickable. Create copies
 * the template and tags its scenery; AddMeshCollider later relies on those tags to leave scenery
 * out, while GetBounds counts scenery in.
 */
#include "game/models/DioramaObject.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Water.h"
#include "game/data/ResourcePath.h"
#include "game/models/ModelNameHelper.h"
#include "game/models/ModelTags.h"

namespace kestrapine {
namespace {

void MarkAsScenery(Node& part) {
  // Inactive meshes are tagged as well, so one that is switched on later already counts as
  // scenery.
  for (MeshRenderer* renderer : part.GetAllInSubtree<MeshRenderer>(Node::Search::InactiveToo)) {
    renderer->GetNode().tag = ModelTags::IncludeObject;
  }
}

bool IsPickable(const Node& node) {
  // Water is recognised either by its name or by its component; one of the two is enough.
  return node.tag != ModelTags::IncludeObject && !ModelNameHelper::Contains(node.name, ModelTags::WATER) &&
         !node.Get<Water>();
}

/// Where its particles are born, and how far their speed carries them.
Bounds ReachOf(const ParticleEmitter& emitter) {
  const Vec3 origin = emitter.GetNode().Position();
  const Vec3 scale = emitter.GetNode().LocalScale();
  Bounds reach = Bounds::Around(origin, emitter.area * scale);
  // With a velocity of 2 upwards, a lifetime of 3 and a scale of 1, the box is stretched to a
  // point 6 above the emitter.
  reach.Include(origin + emitter.velocity * emitter.lifetime * scale);
  return reach;
}

}  // namespace

Node* DioramaObject::Create(const std::string& dioramaID, const std::string& itemName, Node& parent) {
  const std::string path = ResourcePath::GetDioramaObjectPath(dioramaID, itemName);
  const auto model = Resources::Find<Model>(path);
  if (!model) {
    Log::Error("no prefab: {}", path);
    return nullptr;
  }
  Node& object = parent.AddCopyOf(model->Root());
  object.name = itemName;
  // Only direct children are checked for the name tag, but a match marks every mesh beneath it.
  for (Node* child : object.Children()) {
    if (ModelNameHelper::Contains(child->name, ModelTags::INCLUDE)) MarkAsScenery(*child);
  }
  return &object;
}

Bounds DioramaObject::GetBounds() const {
  std::optional<Bounds> bounds;
  const auto include = [&bounds](const Bounds& part) {
    // The first box is taken as it is. Starting from a default box would draw the world's origin
    // into the result.
    if (!bounds) bounds = part;
    bounds->Include(part);
  };
  for (const MeshRenderer* renderer : GetNode().GetAllInSubtree<MeshRenderer>()) {
    // What is hung on the item from another layer, such as a warning, is no part of it.
    if (renderer->GetNode().layer == GetNode().layer) include(renderer->WorldBounds());
  }
  if (bounds) return *bounds;
  // Particles count only when no mesh was found, so an effect on a meshed item does not enlarge
  // its box. With neither, the result is a default box.
  for (const ParticleEmitter* emitter : GetNode().GetAllInSubtree<ParticleEmitter>())
    include(ReachOf(*emitter));
  return bounds.value_or(Bounds{});
}

void DioramaObject::AddMeshCollider() {
  for (Node* node : GetNode().Subtree()) {
    // The tags set by Create must be in place by now, since IsPickable reads them.
    if (node->Get<MeshRenderer>() && IsPickable(*node)) node->Add<MeshCollider>();
  }
}

}  // namespace kestrapine
