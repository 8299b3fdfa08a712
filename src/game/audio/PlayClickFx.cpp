/*
 * Plays a clip on each click and scales the target up and back.
 */
#include "game/audio/PlayClickFx.h"

#include "engine/ui/Control.h"
#include "game/audio/SoundManager.h"

namespace kestrapine {

void PlayClickFx::OnCreated() {
  const Control* control = GetNode().Get<Control>();
  if (targetImage || !control) return;
  targetImage = control->pressedNode ? control->pressedNode : Ref<Node>(GetNode());
}

void PlayClickFx::OnClick(PointerEvent&) {
  PlaySfx();
}

void PlayClickFx::PlaySfx() {
  SoundManager::PlaySfx(clickClip);
  if (!showAnimation || !targetImage) return;
  // The new pop starts from the present enlargement, so a quick second click causes no jump.
  pop.Kill();
  pop = Tween::Sequence(this).Append(ScaleTo(enlargeScale)).Append(ScaleTo(1));
}

Tween PlayClickFx::ScaleTo(float share) {
  const auto set = [this](float value) {
    // Multiplies by the change alone: going from 1 to 1.2 and back leaves a scale set elsewhere
    // intact.
    if (targetImage) targetImage->SetLocalScale(targetImage->LocalScale() * (value / enlargement));
    enlargement = value;
  };
  return Tween::To(
      this, [this] { return enlargement; }, set, share, duration);
}

}  // namespace kestrapine
