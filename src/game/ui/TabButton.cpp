/*
 * Switches a tab between its two looks. `Select` shows one of two nodes and recolours the listed
 * graphics, and the selected state is read back from the node, not stored. `AddPillLook` builds
 * the parts for a tab that has none.
 */
#include "game/ui/TabButton.h"

#include "game/audio/PlayClickFx.h"
#include "game/ui/Widgets.h"

namespace kestrapine {

bool TabButton::IsSelected() const {
  // Also false while a parent is hidden, or when there is no `selectOn`.
  return selectOn && selectOn->IsActiveInHierarchy();
}

void TabButton::Select(bool selected) {
  if (selectOn) selectOn->SetActive(selected);
  if (selectOff) selectOff->SetActive(!selected);
  for (const Ref<Node>& node : OnOffColorObjects) {
    for (const auto& component : node->Components()) {
      // A node may carry several components; only the drawable ones have a colour.
      if (auto* drawable = dynamic_cast<Drawable*>(component.get()))
        drawable->color = selected ? OnColor : OffColor;
    }
  }
}

void TabButton::UpdateName() {
  if (nameText) nameText->SetText(Data.id);
}

void TabButton::SetInteractable(bool value) {
  if (auto* control = GetNode().Get<Button>()) control->SetInteractable(value);
}

void TabButton::SetLock(bool value) {
  if (lockIcon) lockIcon->SetActive(!value);
}

void TabButton::OnInit() {
  Select(false);
  UpdateName();
}

void TabButton::AddPillLook() {
  Node& node = GetNode();
  selectOff = Widgets::AddPlate(node, "selectOff", Place::Fill(), Theme::Sand, Corners::Round).GetNode();
  selectOn = Widgets::AddPlate(node, "selectOn", Place::Fill(), Theme::Teal, Corners::Round).GetNode();
  nameText = Widgets::AddLabel(node, "nameText", Place::Fill().InsetX(Theme::Gap), "", Theme::Body.OneLine());
  OnColor = Theme::White;
  OffColor = Theme::Ink;
  OnOffColorObjects = {nameText->GetNode()};
  button = Widgets::MakeButton(node);
  node.Get<PlayClickFx>()->clickClip = SfxClip::Click_02;
  // Comes last, since it needs the plates, the colours and the list to be set.
  Select(false);
}

}  // namespace kestrapine
