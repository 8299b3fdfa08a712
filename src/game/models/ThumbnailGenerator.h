#pragma once

#include <memory>

#include "engine/math/Math.h"

namespace kestrapine {

class Camera;
class Node;
class Texture;

/// Draws one object alone into a new texture, in a far corner of the world and on a layer of its own,
/// and puts back everything that it touched.
class ThumbnailGenerator {
 public:
  static constexpr int PREVIEW_LAYER = 22;
  static constexpr Vec3 PREVIEW_POSITION{-9245, 9899, -9356};

  /// Adds to a scene the disabled camera that sees only the preview layer, with that layer's own light.
  static Camera& BuildCamera(Node& sceneRoot);
  /// Stops a diorama's light rig from lighting the previews.
  static void KeepLightOffPreviews(const Node& rig);

  /// In each scene, before its first picture. Pictures look the way that the main camera does now.
  static void Initialize(Camera& thumbnailCamera);

  /// The object as it is turned now, active or not, fitted on a transparent ground. An off-stage
  /// template is drawn through a copy. Null, with a logged error, when drawing fails.
  static std::shared_ptr<Texture> GenerateThumbnail(Node& model, int width, int height);
  /// An opaque picture of a backdrop.
  static std::shared_ptr<Texture> GenerateBackgroundPreview(Node& model, int width, int height);
};

/// The tray's pictures are made in the very same way.
using PuzzleThumbnailGenerator = ThumbnailGenerator;

}  // namespace kestrapine
