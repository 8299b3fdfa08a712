/*
 * Connects a cell to its button and switches it between shown and idle.
 */
#include "game/ui/ListCell.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"

namespace kestrapine {

void ListCell::OnCreated() {
  if (!button) button = GetNode().Get<Button>();
  if (button) button->onClick.Connect(this, &ListCell::OnClickButton);
}

void ListCell::Show(bool visible) {
  GetNode().SetActive(visible);
  if (visible) OnShow();
}

void ListCell::Despawn() {
  GetNode().name = "item(ready)";
  // The record goes before the hooks run, so `OnDespawn` can no longer read it from the cell.
  ClearData();
  Show(false);
  OnDespawn();
}

}  // namespace kestrapine
