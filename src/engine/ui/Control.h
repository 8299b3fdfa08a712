#pragma once

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "engine/ui/PointerEvent.h"

namespace kestrapine {

/// What buttons, toggles and text inputs share. A control is hit through any graphic that takes input on
/// its node or below it.
class Control : public Component, public PressHandler, public ClickHandler {
 public:
  /// What shrinks about its pivot while the control is pressed; nothing does when it is empty.
  Ref<Node> pressedNode;
  float pressedScale = 0.95f;
  /// What pales while the control's own switch is off; nothing does when it is empty.
  Ref<Node> paledNode;

  /// Its own switch is on, and every canvas group above it allows input.
  bool IsInteractable() const;
  void SetInteractable(bool value);

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnClick(PointerEvent& event) final;

 protected:
  /// A click while the control is interactable.
  virtual void OnActivated(const PointerEvent& event) = 0;

  void OnDisabled() override;

 private:
  void AnimateShrink(float from, float to);
  void SetShrink(float share);

  bool interactable = true;
  /// The share of its own scale at which `pressedNode` stands.
  float shrink = 1;
  Tween shrinking;
};

}  // namespace kestrapine
