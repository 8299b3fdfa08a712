#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace kestrapine {

class ToggleGroup;

/// A control that a click turns on or off.
class Toggle : public Control {
 public:
  explicit Toggle(bool on = false) : on(on) {}

  Signal<bool> onChanged;
  /// Active only while the toggle is on, and only while it is off. Either may be empty.
  Ref<Node> onLook;
  Ref<Node> offLook;
  /// A node above the toggle.
  Ref<ToggleGroup> group;

  bool IsOn() const { return on; }
  /// A change fires `onChanged` at once, even when the toggle is not interactable.
  void SetOn(bool value);
  void SetOnSilently(bool value);

 protected:
  void OnCreated() override;
  void OnActivated(const PointerEvent& event) override;

 private:
  void ShowState();

  bool on;
};

}  // namespace kestrapine
