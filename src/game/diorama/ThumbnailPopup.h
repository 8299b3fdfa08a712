#pragma once

#include <memory>

#include "game/ui/ConfirmPopup.h"

namespace kestrapine {

class Image;
class Texture;
class UiRect;

/// Marks the part of the screen that the thumbnail takes in, and leaves the camera to the player.
class ThumbnailPopup : public ConfirmPopup {
 public:
  /// The popup's template.
  static void Build(Node& node);

  void ShowPreview(std::shared_ptr<Texture> texture);

 protected:
  void OnShow() override { OnFrame(); }
  void OnFrame() override;

 private:
  Ref<Image> preview;
  Ref<UiRect> shade;
};

}  // namespace kestrapine
