/*
 * Leads the player through a reward, one press at a time: the box if there is one to show, then
 * the gems, then the close. `Show` lowers the music and picks the first step, and each press runs
 * `RenderNextRewardWrapper`, which moves `nextStep` on before it renders. `RestoreSound` undoes
 * the change to the sound from `Finish` or when the popup is disabled, whichever comes first.
 */
#include "game/shop/RewardPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/audio/SoundManager.h"
#include "game/shop/RewardView.h"
#include "game/text/LocaleText.h"
#include "game/ui/PopupManager.h"

namespace kestrapine {
namespace {

constexpr float AmbienceVolume = 0.1f;

}  // namespace

void PopupManager::ShowRewards(const RewardBoxData& reward, Callback<> onClose) {
  CreatePopup<RewardPopup>(RewardView::Build, std::move(onClose)).Show(reward);
}

void RewardPopup::Show(const RewardBoxData& rewardBox) {
  Popup::Show();
  reward = rewardBox;
  preventClose = isMusicLowered = true;
  SoundManager::Instance()->SetBGMVolume(SoundVolume::Low);
  SoundManager::Instance()->PlayLoopingSFx(SfxClip::intro_embient, AmbienceVolume,
                                           SoundStartMode::Immediately);
  nextStep = reward.boxOpen ? Step::Box : Step::Gems;
  RenderNextRewardWrapper();
}

void RewardPopup::RenderNextRewardWrapper() {
  // A press after the last step does nothing, so `Finish` runs once for each `Show`.
  if (nextStep == Step::Over) return;
  // A box with 50 gems goes Box, Gems, Finish, Over. With 0 gems the Gems step drops through to
  // the last branch and closes, so no amount of 0 is shown.
  if (nextStep == Step::Box) {
    nextStep = Step::Gems;
    RenderBox();
  } else if (nextStep == Step::Gems && reward.gem > 0) {
    nextStep = Step::Finish;
    RenderResourceReward(reward.RewardIcon(), std::to_string(reward.gem));
  } else {
    nextStep = Step::Over;
    Finish();
  }
}

void RewardPopup::RenderResourceReward(std::shared_ptr<Texture> sprite, const std::string& text) {
  CloseAllRewardObject();
  SetFx();
  resourceIcon->texture = std::move(sprite);
  amountText->SetText(text);
  resourceGroup->SetActive(true);
  nextButtonText->Set("ui.reward.collect");
}

void RewardPopup::SetFx() {
  // Switched off first because a group that is already active would not notice being switched on.
  LightAndFXGroup->SetActive(false);
  LightAndFXGroup->SetActive(true);
  SoundManager::PlaySfx(SfxClip::itemDrop);
}

void RewardPopup::CloseAllRewardObject() {
  for (const Ref<Node>& group : {boxGroup, resourceGroup, descriptionGroup}) group->SetActive(false);
  amountText->SetText("");
}

void RewardPopup::OnCreated() {
  Popup::OnCreated();
  nextButton->onClick.Connect(this, &RewardPopup::RenderNextRewardWrapper);
}

void RewardPopup::RenderBox() {
  CloseAllRewardObject();
  SoundManager::PlaySfx(SfxClip::itemDrop);
  boxImage->texture = reward.BoxImage();
  boxGroup->SetActive(true);
  descriptionText->SetText(reward.BoxDescription());
  descriptionGroup->SetActive(true);
}

void RewardPopup::Finish() {
  boxGroup->SetActive(false);
  RestoreSound();
  preventClose = false;
  Close();
}

void RewardPopup::RestoreSound() {
  // Reads and clears the flag in one go, so the second call, from `OnDisabled` after `Finish`,
  // leaves the volume alone.
  if (!std::exchange(isMusicLowered, false)) return;
  // The manager is gone when the game quits in the middle of the reveal.
  const Ref<SoundManager> sound = SoundManager::Instance();
  if (!sound) return;
  sound->StopLoopingSFx();
  sound->SetBGMVolume(SoundVolume::Nomal);
}

}  // namespace kestrapine
