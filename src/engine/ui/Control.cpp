/*
 * Gives a control its press feedback and passes clicks on to `OnActivated` only while it is
 * interactable. Pressing and releasing animate `shrink`, and each change of it goes through
 * `SetShrink`, which keeps the node's scale in step.
 */
#include "engine/ui/Control.h"

#include "engine/core/Node.h"
#include "engine/ui/UiGroup.h"

namespace kestrapine {
namespace {

constexpr float PaleAlpha = 0.6f;
constexpr float ShrinkDuration = 0.08f;

}  // namespace

bool Control::IsInteractable() const {
  return interactable && UiGroup::AllowsInteraction(GetNode());
}

void Control::SetInteractable(bool value) {
  if (std::exchange(interactable, value) == value) return;
  if (paledNode) UiGroup::Of(*paledNode).alpha = value ? 1 : PaleAlpha;
}

void Control::OnPointerDown(PointerEvent& /*event*/) {
  if (pressedNode && IsInteractable()) AnimateShrink(shrink, pressedScale);
}

// Does not ask whether the control is interactable, so that one switched off during a press still
// grows back. The tween must be given the old `shrink` before `SetShrink` resets it.
void Control::OnPointerUp(PointerEvent& /*event*/) {
  AnimateShrink(shrink, 1);
  // Full size until the tween's first step, so that a release at the very rim still hits the control.
  SetShrink(1);
}

void Control::OnClick(PointerEvent& event) {
  if (IsInteractable()) OnActivated(event);
}

void Control::OnDisabled() {
  // Killed first, so that no later step shrinks the node again.
  shrinking.Kill();
  SetShrink(1);
}

void Control::AnimateShrink(float from, float to) {
  shrinking.Kill();
  if (from == to) return;
  shrinking =
      Tween::Run(this, ShrinkDuration, [this, from, to](float t) { SetShrink(glm::mix(from, to, t)); });
  shrinking.SetUnscaled();
}

// Multiplies by the ratio of new to old share, which preserves a scale set elsewhere: from 1 to
// 0.95 a node at 2 goes to 1.9, and back to 2 afterwards. The old share is a divisor and must not
// be 0.
void Control::SetShrink(float share) {
  const float change = share / std::exchange(shrink, share);
  if (pressedNode && change != 1) pressedNode->SetLocalScale(pressedNode->LocalScale() * change);
}

}  // namespace kestrapine
