#pragma once

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Place.h"

namespace kestrapine {

class Painter;
class UiRect;

/// Something shown in its node's `UiRect`, over the node's parent and earlier siblings. Its fields may
/// be changed at any time. A disabled one is neither drawn nor hit.
class Drawable : public Component {
 public:
  Color color;
  /// Whether it stops the pointer, even where it is transparent.
  bool takesPointer = false;
  /// Canvas units by which the pointer may miss it on each side.
  float pointerMargin = 0;
  /// The share that is shown, from the left or from the bottom.
  float fillAmount = 1;
  Axis fillAxis = Horizontal;

  UiRect& GetRect() const;
  void SetAlpha(float alpha) { color.a = alpha; }

  /// These are owned by the drawable.
  Tween FadeTo(float alpha, float duration);
  Tween TintTo(Color target, float duration);
  Tween FillTo(float amount, float duration);

  /// `rect` is the node's local rectangle.
  virtual void Paint(Painter& painter, const Rect& rect) = 0;
  /// What a place that fits its content is sized to.
  virtual float ContentSize(Axis /*axis*/) { return 0; }

 protected:
  void OnCreated() override;
  Rect FilledPart(Rect rect) const;
};

}  // namespace kestrapine
