/*
 * Puts an object into a diorama: Create builds it under the parent and attaches the component, and
 * Init then sets the data that SetScale reads and adds a collider for rays to hit.
 */
#include "game/diorama/MyDioramaItem.h"

#include "engine/assets/Resources.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleEmitter.h"
#include "game/data/DioramaItemData.h"
#include "game/data/ResourcePath.h"

namespace kestrapine {

MyDioramaItem* MyDioramaItem::Create(const DioramaItemData& data, Node& parent) {
  auto model = Resources::Find<Model>(ResourcePath::GetDioramaObjectPath(data.dioramaID, data.itemName));
  Node* object = DioramaObject::Create(data.dioramaID, data.itemName, parent);
  if (!object) return nullptr;
  auto& item = object->Add<MyDioramaItem>();
  item.source = std::move(model);
  item.Init(data);
  return &item;
}

void MyDioramaItem::SetScale(Vec3 scale) {
  // Scales are set, not multiplied, so repeated calls do not build up.
  GetNode().SetLocalScale(scale);
  if (!Data->Is(Category::Effect)) return;
  for (ParticleEmitter* emitter : GetNode().GetAllInSubtree<ParticleEmitter>())
    emitter->GetNode().SetLocalScale(scale);
}

void MyDioramaItem::Init(const DioramaItemData& data) {
  // Kept by address, so the data must outlive the item.
  Data = &data;
  if (data.Is(Category::Effect) || data.Is(Category::Light)) {
    GetNode().Add<BoxCollider>();
  } else {
    AddMeshCollider();
  }
  originalScale = GetNode().LocalScale();
}

}  // namespace kestrapine
