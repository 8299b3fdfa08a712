#pragma once

#include <memory>

#include "game/ui/MessagePopup.h"

namespace kestrapine {

class Image;
class Texture;

/// A toast that says what an achievement asks for, and how far the player has come.
class LockedAchievementPopup : public MessagePopup {
 public:
  Ref<Image> icon;
  Ref<Label> requirementText;
  float CloseDuration = 1;

  void SetRequired(std::shared_ptr<Texture> iconSprite, const std::string& requirements);
  void CloseAuto() { Close(CloseDuration); }
};

}  // namespace kestrapine
