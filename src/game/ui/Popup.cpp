/*
 * Opens a popup with its sound and blurred background, and takes it down again, with an animation
 * where it can. `Close` respects `preventClose` and passes on to `Dismiss`, which either hides the
 * node at once or plays the closing state and leaves the hiding to a routine. Both `Dismiss` and
 * `Hide` set a flag that makes later calls return early.
 */
#include "game/ui/Popup.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/StateAnimator.h"
#include "engine/ui/UiGroup.h"
#include "game/audio/SoundManager.h"
#include "game/ui/CaptureAndBlurUI.h"

namespace kestrapine {

void Popup::Show() {
  if (openSfx != SfxClip::None) SoundManager::PlaySfx(openSfx);
  GetNode().SetActive(true);
  AddBackground();
  OnShow();
}

void Popup::Hide() {
  // The flag is set before `onClose` fires, so a listener that calls `Hide` again does not fire it
  // twice.
  if (std::exchange(isHidden, true)) return;
  onClose.Emit();
  GetNode().SetActive(false);
}

void Popup::Close() {
  if (!preventClose) Dismiss();
}

void Popup::SetCloseButtonText(const std::string& text) {
  SetUnlessEmpty(closeButtonText, text);
}

void Popup::OnCreated() {
  if (closeButton) closeButton->onClick.Connect(this, &Popup::Close);
}

void Popup::AddBackground() {
  auto* blur = GetNode().Get<CaptureAndBlurUI>();
  if (blur && blur->IsEnabled()) blur->StartCaptureAndBlur();
}

void Popup::Dismiss() {
  if (std::exchange(isDismissed, true)) return;
  auto* animator = GetNode().Get<StateAnimator>();
  // Unless the animator stands in its open state on an active node, the popup goes without a
  // closing animation.
  if (!animator || !animator->IsIn(OpenState) || !GetNode().IsActiveInHierarchy()) return Hide();

  // It still stops the pointer, so the second half of a double tap reaches nothing behind it either.
  UiGroup::Of(GetNode()).interactable = false;
  animator->Play(CloseState);
  Start(HideAfterAnimation());
}

void Popup::SetUnlessEmpty(const Ref<Label>& label, const std::string& text) {
  if (!text.empty()) label->SetText(text);
}

Routine Popup::HideAfterAnimation() {
  // Waits a fixed time and does not ask the animator, so a closing state longer than this constant
  // would be cut off.
  co_await Seconds(CloseAnimationDuration);
  Hide();
}

}  // namespace kestrapine
