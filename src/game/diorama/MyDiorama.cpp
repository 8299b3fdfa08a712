/*
 * Turns a saved layout into nodes in the scene, and the nodes back into records. Loading sets the
 * light before it builds the items, since each new item takes its ambient light from it, and moves
 * the camera last, when there are items to fit. Entries that cannot be built are set aside and
 * written out again, so that saving the layout does not lose them. The light and camera singletons
 * must exist before a load.
 */
#include "game/diorama/MyDiorama.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "game/base/TransformHelper.h"
#include "game/data/DioramaItemData.h"
#include "game/data/GameData.h"
#include "game/diorama/CameraController.h"
#include "game/diorama/LightEnvManager.h"
#include "game/diorama/MyDioramaItem.h"
#include "game/diorama/TouchCameraHandler.h"

namespace kestrapine {
namespace {

/// Nothing for a quaternion of length 0, which is no rotation.
std::optional<Quat> Normalized(Quat rotation) {
  // Squares of very small floats vanish: 1e-30 squared is 0 as a float, but 1e-60 as a double. The
  // length is therefore taken in double precision.
  const glm::dquat precise(rotation);
  if (glm::length(precise) == 0) return std::nullopt;
  return Quat(glm::normalize(precise));
}

}  // namespace

MyDiorama& MyDiorama::Create() {
  return Scenes::Root().AddChild("MyDiorama").Add<MyDiorama>();
}

void MyDiorama::ShowSavedView(const MyDioramaData& myDioramaData) {
  // Clamped before the cast, because a double beyond the range of a float has no defined result.
  const auto size =
      static_cast<float>(std::clamp<double>(myDioramaData.cameraSize, 0, std::numeric_limits<float>::max()));
  // Rejects zero, NaN and sizes whose square leaves the normal float range. 5 passes with 25,
  // while 1e20 overflows and 1e-20 becomes subnormal.
  if (!std::isnormal(size * size)) return;
  if (!IsFinite(myDioramaData.cameraPosition) || !IsFinite(myDioramaData.cameraRotation)) return;
  const std::optional<Quat> rotation = Normalized(myDioramaData.cameraRotation);
  if (rotation) CameraController::Instance()->SetView(size, myDioramaData.cameraPosition, *rotation);
}

void MyDiorama::Load(const MyDioramaData& myDioramaData) {
  TransformHelper::RemoveAllChild(GetNode());
  Log::Info("<color=yellow>MyDiorama.Load() dioramaIndex: {} items: {}</color>", myDioramaData.index,
            myDioramaData.items.size());
  LightEnvManager::Instance()->SetLight(myDioramaData.light);
  LightEnvManager::Instance()->SetBackground(myDioramaData.background.value_or(""));

  // Has to be empty before the loop, since `Build` counts these items against the limit.
  items.clear();
  unbuiltEntries.clear();
  for (const MyDioramaItemData& entry : myDioramaData.items) {
    if (!Build(entry)) unbuiltEntries.push_back(entry);
  }

  CameraController::Instance()->ResetCamera();
  // Fits the view to the items first. That view remains if the saved one turns out to be unusable.
  CameraController::Instance()->UpdateOrthographicSize(GetNode(), true);
  ShowSavedView(myDioramaData);
}

std::vector<MyDioramaItemData> MyDiorama::ToRecords() const {
  std::vector<MyDioramaItemData> records;
  for (const Ref<MyDioramaItem>& item : items) {
    const Node& node = item->GetNode();
    records.push_back({item->Data->GetKey(), node.Position(), node.Rotation(), node.LocalScale()});
  }
  records.insert(records.end(), unbuiltEntries.begin(), unbuiltEntries.end());
  return records;
}

// Does not check the item limit; `Build` does that for loaded entries. The item gets its ambient
// light here, because a new one has none from the present rig yet.
MyDioramaItem* MyDiorama::CreateMyDioramaItem(const DioramaItemData& data) {
  MyDioramaItem* item = MyDioramaItem::Create(data, GetNode());
  if (!item) return nullptr;
  if (data.IsColoringItem()) item->GetNode().SetEulerAngles(MyDioramaItemData::DefaultRotation);
  items.emplace_back(item);
  LightEnvManager::Instance()->SetIBLCubemap(item->GetNode());
  return item;
}

void MyDiorama::RemoveMyDioramaItem(MyDioramaItem& item) {
  // Taken off the list while the item still exists.
  std::erase(items, &item);
  TransformHelper::Remove(item.GetNode());
}

// With a default size of 5 and factors of 0.5 and 2, a half size of 8 gives bounds of 2.5 and 16,
// and a half size of 2 gives 1 and 10.
void MyDiorama::SetCamZoomMinMax(const MyDioramaItem& item) {
  const Vec3 extents = item.GetBounds().Extents();
  const float halfSize = std::max({extents.x, extents.y, extents.z});
  const CameraController& camera = *CameraController::Instance();
  const auto [smaller, larger] = std::minmax(halfSize, camera.DefaultOrthSize);
  TouchCameraHandler::Instance()->OrthoZoomBounds = {smaller * camera.OrthoZoomMinMax[0],
                                                     larger * camera.OrthoZoomMinMax[1]};
}

// For use after a change of light, which does not reach the placed items by itself.
void MyDiorama::UpdateItemsIBLCubemap() {
  for (const Ref<MyDioramaItem>& item : items) LightEnvManager::Instance()->SetIBLCubemap(item->GetNode());
}

// False sends the entry to the unbuilt ones. With a limit of 50, a layout of 60 good entries
// builds 50 and keeps 10 as records.
bool MyDiorama::Build(const MyDioramaItemData& entry) {
  if (std::ssize(items) >= GameData::Instance().maxMyDioramaItems) return false;
  if (!IsFinite(entry.position) || !IsFinite(entry.rotation) || !IsFinite(entry.scale)) return false;
  const DioramaItemData* data = DioramaItemData::Get(entry.key);
  MyDioramaItem* item = data ? CreateMyDioramaItem(*data) : nullptr;
  if (!item) return false;
  // Set after creation, which may have given the item a default rotation.
  item->GetNode().SetPosition(entry.position);
  item->GetNode().SetRotation(Normalized(entry.rotation).value_or(NoRotation));
  item->SetScale(entry.scale);
  return true;
}

}  // namespace kestrapine
