/*
 * Takes the picture of a saved slot without opening the editor. Ensure checks that the slot has
 * items and no readable picture, loads its layout through a Stand, and has a ThumbnailCamera save
 * what the main camera then frames. The Stand borrows the live scene, its light and its main
 * camera, and its destructor gives them back, so its lifetime must enclose both the loading and
 * the saving.
 */
#include "game/diorama/SlotPictures.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "game/base/TransformHelper.h"
#include "game/diorama/LightEnvManager.h"
#include "game/diorama/MyDiorama.h"
#include "game/diorama/ThumbnailCamera.h"
#include "game/diorama/TouchCameraHandler.h"
#include "game/player/ImageUtility.h"
#include "game/player/PlayData.h"

namespace kestrapine {
namespace {

std::vector<Ref<MyDiorama>> Refs(const std::vector<MyDiorama*>& dioramas) {
  return {dioramas.begin(), dioramas.end()};
}

/// A file that cannot be shown counts as none, or it would go into a contest as a picture nobody sees.
bool HasPicture(int slotIndex) {
  const std::filesystem::path path = ImageUtility::GetPath(ImageUtility::SlotThumbnailName(slotIndex));
  std::error_code error;
  // With an error code, a path that cannot be examined counts as no picture instead of throwing.
  if (!std::filesystem::exists(path, error)) return false;
  const std::optional<std::string> bytes = ImageUtility::LoadImage(path);
  try {
    // Decoding is the real test: a damaged file may exist and load, and still throw here.
    return bytes && Picture::FromFileBytes(*bytes).Width() > 0;
  } catch (const std::exception& fault) {
    Log::Warning("The picture of slot {} is taken again: {}", slotIndex, fault.what());
    return false;
  }
}

ThumbnailCamera& Photographer() {
  static Ref<ThumbnailCamera> camera;
  // Made at first use and kept for later slots; made again if the reference has become empty.
  if (!camera) camera = Scenes::Root().AddChild("slotPictures").Add<ThumbnailCamera>();
  return *camera;
}

/// Puts a layout on the stage in place of what is shown, within one frame, and then puts back the shown
/// dioramas, their light and backdrop, and the main camera and its zoom range.
class Stand {
 public:
  Stand()
      : shown(Refs(Scenes::Root().GetAllInSubtree<MyDiorama>())),
        scenery(LightEnvManager::Instance()->Shown()),
        camera(*Camera::Main()),
        settings(camera),
        position(camera.GetNode().Position()),
        rotation(camera.GetNode().Rotation()),
        zoomBounds(TouchCameraHandler::Instance()->OrthoZoomBounds) {
    // Hidden rather than removed, so that they stay out of the picture and can be shown again as
    // they were.
    for (const Ref<MyDiorama>& diorama : shown) diorama->GetNode().SetActive(false);
  }
  Stand(const Stand&) = delete;

  ~Stand() {
    if (stage) TransformHelper::Remove(stage->GetNode());
    // The scenery comes back before the items below refresh their cubemaps, which would otherwise
    // be done under the stage's light.
    LightEnvManager::Instance()->Show(scenery);
    for (const Ref<MyDiorama>& diorama : shown) {
      // A diorama may have been destroyed since the constructor ran.
      if (!diorama) continue;
      diorama->GetNode().SetActive(true);
      diorama->UpdateItemsIBLCubemap();
    }
    // Assigns just the settings part of the camera; its node's position and rotation are restored
    // separately below.
    static_cast<CameraSettings&>(camera) = settings;
    camera.GetNode().SetPosition(position);
    camera.GetNode().SetRotation(rotation);
    TouchCameraHandler::Instance()->OrthoZoomBounds = zoomBounds;
  }

  /// With its light, its backdrop and its view.
  void Show(const MyDioramaData& layout) {
    stage = MyDiorama::Create();
    stage->Load(layout);
  }

 private:
  std::vector<Ref<MyDiorama>> shown;
  const LightEnvManager::Scenery scenery;
  Camera& camera;
  const CameraSettings settings;
  const Vec3 position;
  const Quat rotation;
  const std::array<float, 2> zoomBounds;
  Ref<MyDiorama> stage;
};

}  // namespace

bool SlotPictures::IsMissing(int slotIndex) {
  return PlayData::HasMyDiorama(slotIndex) && !PlayData::GetMyDiorama(slotIndex).items.empty() &&
         !HasPicture(slotIndex);
}

bool SlotPictures::Ensure(int slotIndex) {
  // An empty or absent slot is not missing a picture, so it ends here, and gives true if a usable
  // file is there all the same.
  if (!IsMissing(slotIndex)) return HasPicture(slotIndex);
  const std::string name = ImageUtility::SlotThumbnailName(slotIndex);
  Log::Info("Taking the missing picture of slot {}", slotIndex);
  bool isTaken = false;
  LogExceptions([&] {
    // Lives inside the lambda, so the scene is restored even when loading or saving throws.
    Stand stand;
    stand.Show(PlayData::GetMyDiorama(slotIndex));
    Photographer().SaveFramedThumbnail(name, Side);
    isTaken = true;
  });
  return isTaken;
}

}  // namespace kestrapine
