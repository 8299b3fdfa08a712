#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "game/data/SpriteAsset.h"

namespace kestrapine {

class Popup;
class Texture;

/// Lets a scene decide which popup a screen opens.
class PopupOpener : public Component {
 public:
  explicit PopupOpener(Node::Builder popup = nullptr, std::vector<SpriteAsset> pictures = {})
      : popup(std::move(popup)), pictures(std::move(pictures)) {}

  Node::Builder popup;
  /// Those that the popup shows. Read at each opening, they would hold up its first frame, so they are
  /// read with the scene, behind its loading, and kept for as long as the opener is.
  std::vector<SpriteAsset> pictures;

  void Open() { OpenPopup(); }
  Popup& OpenPopup();

 protected:
  void OnCreated() override;

 private:
  std::vector<std::shared_ptr<Texture>> kept;
};

}  // namespace kestrapine
