#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

class Image;
class Label;
struct Place;

/// The player's badge: picture, level and the way to the next one.
class UserLevelButton : public Component {
 public:
  Ref<Label> userLevelText;
  Ref<Image> progressBar;
  Ref<Image> userIcon;

  /// Adds a button named "profileButton".
  static UserLevelButton& Build(Node& parent, const Place& place);

 protected:
  void OnFirstFrame() override;
};

}  // namespace kestrapine
