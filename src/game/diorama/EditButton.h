#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace kestrapine {

/// A button that acts for as long as it is held. Both signals give the screen point of the finger that
/// holds it.
class EditButton : public Control {
 public:
  Signal<Vec2> onButtonDown;
  /// In every frame of the press, the first included.
  Signal<Vec2> onButtonHeld;

  bool IsPressed() const { return pointerId.has_value(); }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

 protected:
  void OnActivated(const PointerEvent& /*event*/) override {}
  void OnFrame() override;
  void OnDisabled() override;

 private:
  std::optional<int> pointerId;
};

}  // namespace kestrapine
