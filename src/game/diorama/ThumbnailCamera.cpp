/*
 * Renders a square picture of the main camera's view, either live into a preview texture or once
 * into a file. The rendering camera is a child of the main one, so it follows its position and
 * rotation, while the zoom is copied separately. Init must come before any capture; Activate and
 * SaveFramedThumbnail call it, but SaveThumbnail expects it to have been done.
 */
#include "game/diorama/ThumbnailCamera.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/diorama/CameraController.h"
#include "game/diorama/LightEnvManager.h"
#include "game/player/ImageUtility.h"

namespace kestrapine {
namespace {

/// Holds a medium plate.
constexpr float StartingSize = 8.5f;
constexpr int PreviewSide = 256;
constexpr Vec3 BackdropTilt{0, 0, 45};
constexpr const char* NodeName = "slotThumbnailCamera";

}  // namespace

void ThumbnailCamera::Init() {
  if (thumbnailCamera) return;
  Node& mainCamera = Camera::Main()->GetNode();
  // The editor's and the slot pictures' are one camera.
  if (const Node* made = mainCamera.Find(NodeName)) {
    thumbnailCamera = made->Get<Camera>();
    return;
  }
  Log::Warning("Instantiate thumbnailCamera ");
  const auto build = [this](Node& node) {
    thumbnailCamera = node.Add<Camera>();
    thumbnailCamera->orthographicSize = StartingSize;
    thumbnailCamera->cullingMask = Layers::Only(Layers::Default);
    // Clearing depth alone keeps the colours that the background camera has drawn into the target
    // just before.
    thumbnailCamera->clearMode = ClearMode::DepthOnly;
    // Disabled, so that it renders when Capture asks for it.
    thumbnailCamera->SetEnabled(false);
  };
  mainCamera.AddChild(NodeName, build);
}

std::shared_ptr<Texture> ThumbnailCamera::Activate() {
  Init();
  isActiveMode = true;
  const auto texture = std::make_shared<RenderTexture>(IVec2(PreviewSide));
  preview = texture;
  // Fills the texture at once, so that the caller does not get an empty one for the first frame.
  OnFrame();
  return texture;
}

void ThumbnailCamera::SaveThumbnail(const std::string& imageName, int thumbnailWidth) {
  RenderTexture target{IVec2(thumbnailWidth)};
  const Ref<Node> backdrop = LightEnvManager::Instance()->background;
  // The backdrop is tilted for the capture alone and set straight before the file is written.
  if (backdrop) backdrop->SetLocalEulerAngles(BackdropTilt);
  Capture(target);
  if (backdrop) backdrop->SetLocalRotation(NoRotation);

  ImageUtility::SaveThumbnail(target.Read().ToPng(Picture::Channels::Rgb), imageName);
  if (Application::IsDebug())
    Log::Info("SaveThumbnail() done. {}", ImageUtility::GetPath(imageName).string());
}

void ThumbnailCamera::SaveFramedThumbnail(const std::string& imageName, int thumbnailWidth) {
  Init();
  // A main camera size of 10 gives 10 * 0.6 = 6 for this picture; the former size is put back
  // below, also when saving throws.
  const float kept =
      std::exchange(thumbnailCamera->orthographicSize, Camera::Main()->orthographicSize * Scale);
  try {
    SaveThumbnail(imageName, thumbnailWidth);
  } catch (...) {
    thumbnailCamera->orthographicSize = kept;
    throw;
  }
  thumbnailCamera->orthographicSize = kept;
}

void ThumbnailCamera::OnFrame() {
  if (!isActiveMode) return;
  thumbnailCamera->orthographicSize = Camera::Main()->orthographicSize * Scale;
  // Just a weak reference is held, so once the last holder lets the texture go, the live rendering
  // stops by itself.
  if (const auto texture = preview.lock()) Capture(*texture);
}

void ThumbnailCamera::Capture(RenderTexture& target) const {
  CameraController::Instance()->backgroundCamera->Render(target);
  thumbnailCamera->Render(target);
}

}  // namespace kestrapine
