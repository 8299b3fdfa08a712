/*
 * Supplies what drawables share: their rectangle, tweens that write straight into their public
 * fields, and the part of a rectangle that a fill leaves visible.
 */
#include "engine/ui/Drawable.h"

#include "engine/ui/UiRect.h"

namespace kestrapine {

UiRect& Drawable::GetRect() const {
  return UiRect::Of(*this);
}

Tween Drawable::FadeTo(float alpha, float duration) {
  return Tween::To(this, color.a, alpha, duration);
}

Tween Drawable::TintTo(Color target, float duration) {
  return Tween::To(this, color, target, duration);
}

Tween Drawable::FillTo(float amount, float duration) {
  return Tween::To(this, fillAmount, amount, duration);
}

void Drawable::OnCreated() {
  UiRect::Of(*this);
}

// Only the size changes, so the left or bottom edge stays put: 200 wide at a fill of 0.25 becomes
// 50. Amounts outside 0 to 1 are clamped.
Rect Drawable::FilledPart(Rect rect) const {
  (fillAxis == Horizontal ? rect.width : rect.height) *= Clamp01(fillAmount);
  return rect;
}

}  // namespace kestrapine
