/*
 * Holds an on/off state, shows the matching look and lets a group turn its other toggles off.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Node.h"
#include "engine/ui/ToggleGroup.h"

namespace kestrapine {

void Toggle::SetOn(bool value) {
  if (on == value) return;
  SetOnSilently(value);
  onChanged.Emit(value);
}

void Toggle::SetOnSilently(bool value) {
  on = value;
  ShowState();
  // The others fire `onChanged` even when this one is set silently, and before its own.
  if (on && group) group->TurnOffAllBut(*this);
}

void Toggle::OnCreated() {
  ShowState();
}

void Toggle::OnActivated(const PointerEvent& /*event*/) {
  // In a group, clicking a toggle that is on changes nothing.
  SetOn(!on || group);
}

void Toggle::ShowState() {
  if (onLook) onLook->SetActive(on);
  if (offLook) offLook->SetActive(!on);
}

}  // namespace kestrapine
