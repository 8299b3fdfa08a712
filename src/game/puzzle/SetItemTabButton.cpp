/*
 * Ties a toggle to one item group: switching it on reports a click, whether a tap or Select did
 * it.
 */
#include "game/puzzle/SetItemTabButton.h"

#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace kestrapine {

void SetItemTabButton::OnCreated() {
  ListItemRenderer::OnCreated();
  toggle->onChanged.Connect(this, [this](bool isOn) {
    if (isOn) OnClickButton();
  });
}

void SetItemTabButton::OnInit() {
  Select(false);
  GetNode().name = "tab(" + Data->name + ")";
  nameText->SetText(Data->name);
}

void SetItemTabButton::Select(bool selected) {
  toggle->SetOn(selected);
}

void SetItemTabButton::UpdateUI() {
  const bool isCompleted = Data->IsCompleted();
  // A finished tab takes no taps, though Select can still turn it on from code.
  toggle->SetInteractable(!isCompleted);
  completedIcon->SetActive(isCompleted);
}

}  // namespace kestrapine
