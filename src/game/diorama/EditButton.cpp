/*
 * Follows one finger from press to release by its pointer id, emitting its position once on the
 * press and then in each frame.
 */
#include "game/diorama/EditButton.h"

#include "engine/input/Input.h"

namespace kestrapine {

void EditButton::OnPointerDown(PointerEvent& event) {
  // A second finger cannot take over a button already held.
  if (IsPressed() || !IsInteractable()) return;
  Control::OnPointerDown(event);
  pointerId = event.pointerId;
  onButtonDown.Emit(event.position);
}

void EditButton::OnPointerUp(PointerEvent& event) {
  if (pointerId != event.pointerId) return;
  Control::OnPointerUp(event);
  pointerId.reset();
}

void EditButton::OnFrame() {
  if (!pointerId) return;
  const auto finger = std::ranges::find(Input::Touches(), *pointerId, &Touch::id);
  // With no touch of that id, the general pointer position stands in.
  onButtonHeld.Emit(finger == Input::Touches().end() ? Input::Pointer() : finger->position);
}

void EditButton::OnDisabled() {
  Control::OnDisabled();
  pointerId.reset();
}

}  // namespace kestrapine
