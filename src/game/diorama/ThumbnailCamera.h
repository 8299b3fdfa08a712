#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrapine {

class Camera;
class RenderTexture;
class Texture;

/// Takes a slot's square picture along the main camera's axis.
class ThumbnailCamera : public Component {
 public:
  /// The picture's side, as a share of the screen's height.
  static constexpr float Scale = 0.6f;

  void Init();
  /// From now on the picture follows the main camera's zoom. The texture shows it live for as long as
  /// someone holds it.
  std::shared_ptr<Texture> Activate();
  /// The picture keeps the zoom that it has.
  void Dispose() { isActiveMode = false; }

  /// Throws when the file cannot be written.
  void SaveThumbnail(const std::string& imageName, int thumbnailWidth);
  /// As the framing shows the main camera's present view, and without changing the zoom that the picture
  /// keeps.
  void SaveFramedThumbnail(const std::string& imageName, int thumbnailWidth);

 protected:
  void OnFrame() override;

 private:
  void Capture(RenderTexture& target) const;

  Ref<Camera> thumbnailCamera;
  std::weak_ptr<RenderTexture> preview;
  bool isActiveMode = false;
};

}  // namespace kestrapine
