/*
 * Photographs single objects with one shared camera that sees only the preview layer. Initialize
 * stores the camera and must come before the first GenerateThumbnail. Each picture then borrows
 * the camera and the object through two guards, fits the view to the object's box and renders into
 * a new texture. The guards' destructors put everything back, even when drawing throws.
 */
#include "game/models/ThumbnailGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sun.h"
#include "game/models/MeshBoundsHelper.h"

namespace kestrapine {
namespace {

constexpr Vec3 UsualView{30, 225, 0};
constexpr Vec3 SunInUsualView{45, 185, 0};
constexpr float NearClip = 0.01f;
/// Keeps the projection sound for an object with nothing to measure.
constexpr float LeastSize = 1e-3f;

// Shared by all pictures and set by Initialize alone; BuildCamera only returns the camera that it
// makes.
Ref<Camera> previewCamera;

/// Holds an object in the preview's corner for as long as it lives.
class Sitting {
 public:
  // A model outside the scene root is copied into it and the template stays untouched; a model
  // inside is moved itself.
  explicit Sitting(Node& model)
      : isCopy(!model.IsInside(Scenes::Root())),
        sitter(isCopy ? Scenes::Root().AddCopyOf(model) : model),
        wasActive(sitter.IsActive()),
        localPosition(sitter.LocalPosition()) {
    for (Node* node : sitter.Subtree()) {
      // Each node's own layer is noted, because the nodes of one object may lie on different
      // layers.
      layers.emplace_back(node, std::exchange(node->layer, ThumbnailGenerator::PREVIEW_LAYER));
    }
    sitter.SetPosition(ThumbnailGenerator::PREVIEW_POSITION);
    sitter.SetActive(true);
  }
  Sitting(const Sitting&) = delete;

  ~Sitting() {
    // A borrowed object gets its former state back, while a copy is switched off in any case
    // before it is destroyed.
    sitter.SetActive(wasActive && !isCopy);
    sitter.SetLocalPosition(localPosition);
    for (const auto& [node, layer] : layers) node->layer = layer;
    if (isCopy) sitter.Destroy();
  }

  const Node& Sitter() const { return sitter; }

 private:
  // Members are initialised in the order declared here: sitter depends on isCopy, and the two
  // after it read from sitter.
  const bool isCopy;
  Node& sitter;
  const bool wasActive;
  const Vec3 localPosition;
  std::vector<std::pair<Node*, int>> layers;
};

/// Puts the camera back as it was.
class CameraSetup {
 public:
  explicit CameraSetup(Camera& camera)
      : camera(camera), settings(camera), position(camera.GetNode().Position()) {}
  CameraSetup(const CameraSetup&) = delete;

  ~CameraSetup() {
    // Assigns only the settings part of the camera, leaving the rest of the component alone. The
    // rotation is not saved, since Frame does not change it.
    static_cast<CameraSettings&>(camera) = settings;
    camera.GetNode().SetPosition(position);
  }

 private:
  Camera& camera;
  const CameraSettings settings;
  const Vec3 position;
};

void Frame(Camera& camera, const Bounds& bounds) {
  // The extra 1 keeps the box clear of the near plane. Extents of 2, 3 and 6 have a length of 7,
  // so the camera stands 8 from the centre and sees as far as 32.
  const float distance = glm::length(bounds.Extents()) + 1;
  camera.orthographicSize = std::max(MeshBoundsHelper::FittingSize(bounds, camera), LeastSize);
  camera.nearClip = NearClip;
  camera.farClip = 4 * distance;
  camera.GetNode().SetPosition(bounds.Center() - camera.GetNode().Forward() * distance);
}

std::shared_ptr<Texture> CaptureThumbnail(const Camera& camera, int width, int height) {
  // A new target for each call, so a later picture does not overwrite one that is still shown.
  const auto target = std::make_shared<RenderTexture>(IVec2(width, height));
  camera.Render(*target);
  return target;
}

}  // namespace

Camera& ThumbnailGenerator::BuildCamera(Node& sceneRoot) {
  Node& node = sceneRoot.AddChild("thumbnailCamera");
  node.SetEulerAngles(UsualView);
  Camera& camera = node.Add<Camera>();
  camera.cullingMask = Layers::Only(PREVIEW_LAYER);
  camera.clearMode = ClearMode::DepthOnly;
  // Disabled, it draws only when CaptureThumbnail asks for it.
  camera.SetEnabled(false);

  // The light turns with the camera, so that a side view is lit too.
  Node& light = node.AddChild("previewLight");
  light.SetEulerAngles(SunInUsualView);
  Sun& sun = light.Add<Sun>();
  sun.cullingMask = camera.cullingMask;
  sun.shadowStrength = 0;
  return camera;
}

void ThumbnailGenerator::KeepLightOffPreviews(const Node& rig) {
  // Clears just the preview bit and keeps the other layers of each sun, so the previews are lit by
  // their own light alone.
  for (Sun* sun : rig.GetAllInSubtree<Sun>()) sun->cullingMask &= ~Layers::Only(PREVIEW_LAYER);
}

void ThumbnailGenerator::Initialize(Camera& thumbnailCamera) {
  previewCamera = thumbnailCamera;
  // The direction is copied once. If the main camera turns later, pictures keep the old view until
  // this is called again.
  thumbnailCamera.GetNode().SetRotation(LookRotation(Camera::Main()->GetNode().Forward()));
}

std::shared_ptr<Texture> ThumbnailGenerator::GenerateThumbnail(Node& model, int width, int height) {
  std::shared_ptr<Texture> picture;
  LogExceptions([&] {
    Camera& camera = *previewCamera;
    const CameraSetup setup(camera);
    // Declared after the camera's guard and so undone before it. The object must be in its corner
    // before it is measured, as the bounds are in world space.
    const Sitting sitting(model);
    // Must precede Frame, whose fitting size depends on the aspect.
    camera.aspect = static_cast<float>(width) / height;
    Frame(camera, MeshBoundsHelper::GetBounds(sitting.Sitter()));
    picture = CaptureThumbnail(camera, width, height);
  });
  return picture;
}

std::shared_ptr<Texture> ThumbnailGenerator::GenerateBackgroundPreview(Node& model, int width, int height) {
  // A backdrop fills the view wherever it stands.
  return GenerateThumbnail(model, width, height);
}

}  // namespace kestrapine
