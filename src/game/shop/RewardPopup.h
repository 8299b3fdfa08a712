#pragma once

#include <memory>

#include "game/data/RewardBoxData.h"
#include "game/ui/Popup.h"

namespace kestrapine {

class Image;
class LocaleText;

/// Reveals what a reward box gave, one step for each press. It grants nothing.
class RewardPopup : public Popup {
 public:
  Ref<Node> LightAndFXGroup;
  Ref<Node> boxGroup;
  Ref<Image> boxImage;
  Ref<Node> descriptionGroup;
  Ref<Label> descriptionText;
  Ref<Node> resourceGroup;
  Ref<Image> resourceIcon;
  Ref<Label> amountText;
  Ref<Button> nextButton;
  Ref<LocaleText> nextButtonText;

  /// A box with nothing to show closes at once.
  void Show(const RewardBoxData& rewardBox);
  void RenderNextRewardWrapper();
  void RenderResourceReward(std::shared_ptr<Texture> sprite, const std::string& text);
  void SetFx();
  void CloseAllRewardObject();

 protected:
  void OnCreated() override;
  void OnDisabled() override { RestoreSound(); }

 private:
  enum class Step { Box, Gems, Finish, Over };

  void RenderBox();
  void Finish();
  void RestoreSound();

  RewardBoxData reward;
  Step nextStep = Step::Over;
  bool isMusicLowered = false;
};

}  // namespace kestrapine
