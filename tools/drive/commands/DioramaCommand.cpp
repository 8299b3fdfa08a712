/*
 * Reports the player's diorama as it stands: camera, light, backdrop, items and boundary walls.
 * The handler looks the diorama up in the scene, fails if there is none, and describes every item
 * through the same main camera.
 */
#include "drive/Command.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sun.h"
#include "game/data/DioramaItemData.h"
#include "game/diorama/LightEnvManager.h"
#include "game/diorama/MyDiorama.h"
#include "game/diorama/MyDioramaBoundaryWall.h"
#include "game/diorama/MyDioramaItem.h"
#include "game/diorama/MyDioramaWarning.h"
#include "game/models/MeshBoundsHelper.h"

namespace kestrapine::drive {
namespace {

Json Numbers(Vec3 vector) {
  return {vector.x, vector.y, vector.z};
}

// Gives an item's place both in the scene and, as "point", on the camera's screen. The scale is
// the node's local one, so scaling on a parent does not show in it.
Json Describe(const MyDioramaItem& item, const Camera& camera) {
  const Node& node = item.GetNode();
  // The warning may sit anywhere below the item or be absent. "warned" is true only when one is
  // found and is pulsing at this moment.
  const auto* warning = node.GetInSubtree<MyDioramaWarning>();
  return {{"key", item.Data->GetKey()},
          {"position", Numbers(node.Position())},
          {"rotation", Numbers(node.EulerAngles())},
          {"scale", Numbers(node.LocalScale())},
          {"point", Numbers(camera.WorldToScreen(node.Position()))},
          {"rect", ToJson(MeshBoundsHelper::GetRect(node))},
          {"warned", warning && warning->IsPulsing()}};
}

const Command diorama("diorama", [](Call& call) {
  const MyDiorama* shown = Scenes::Find<MyDiorama>();
  // Comes first because the code below takes the camera and the light manager to exist once a
  // diorama is shown.
  if (!shown) throw std::runtime_error("no player's diorama is shown");

  const Camera& camera = *Camera::Main();
  call.answer["camera"] = {{"size", camera.orthographicSize},
                           {"position", Numbers(camera.GetNode().Position())},
                           {"rotation", Numbers(camera.GetNode().EulerAngles())}};
  const LightEnvManager& surroundings = *LightEnvManager::Instance();
  call.answer["light"] = Ref(surroundings.GetNode().GetInSubtree<Sun>())->GetNode().name;
  call.answer["backdrop"] = surroundings.background->name;

  Json& items = call.answer["items"] = Json::array();
  for (const Ref<MyDioramaItem>& item : shown->items) items.push_back(Describe(*item, camera));
  Json& walls = call.answer["walls"] = Json::array();
  for (const MyDioramaBoundaryWall* wall : Scenes::FindAll<MyDioramaBoundaryWall>()) {
    // Only the flags are listed, in the order FindAll gives, with no name to tell the walls apart.
    walls.push_back(wall->GetNode().Get<MeshRenderer>()->IsEnabled());
  }
});

}  // namespace
}  // namespace kestrapine::drive
