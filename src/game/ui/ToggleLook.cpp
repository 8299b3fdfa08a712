/*
 * Moves `shown` towards the toggle's state by one step a frame, and colours the tints from its
 * eased value.
 */
#include "game/ui/ToggleLook.h"

#include <algorithm>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Drawable.h"
#include "engine/ui/Toggle.h"

namespace kestrapine {
namespace {

constexpr float Duration = 0.12f;

}  // namespace

void ToggleLook::OnEnabled() {
  hasJustAppeared = true;
  Show(Goal());
}

void ToggleLook::OnFrame() {
  // A step of 1 spans the whole range, so the first frame jumps to a state set after `OnEnabled`.
  const float step = std::exchange(hasJustAppeared, false) ? 1 : Time::UnscaledDelta() / Duration;
  // Clamping the goal to one step either way lands on it exactly: from 0.9 with a step of 0.2, the
  // range 0.7 to 1.1 gives 1.
  const float next = std::clamp(Goal(), shown - step, shown + step);
  if (next != shown) Show(next);
}

float ToggleLook::Goal() const {
  return GetNode().Get<Toggle>()->IsOn() ? 1 : 0;
}

void ToggleLook::Show(float value) {
  shown = value;
  const float eased = Eased(Ease::InOutQuad, shown);
  for (const Tint& tint : tints) tint.target->color = Lerp(tint.off, tint.on, eased);
}

}  // namespace kestrapine
