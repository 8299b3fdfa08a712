/*
 * Links the back key to a stack of open UI nodes. A press goes to the last entry, or to
 * onNoMoreToClose when none is left, and is ignored while text is being typed.
 */
#include "game/ui/BackButtonHandler.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/TextInput.h"
#include "game/ui/Closable.h"

namespace kestrapine {

void BackButtonHandler::AddOpenedUI(Node& ui) {
  openedUIList.emplace_back(ui);
}

bool BackButtonHandler::RemoveOpenedUI(const Node& ui) {
  // Searched by address, since a node below the top may close first.
  const auto entry = std::find(openedUIList.begin(), openedUIList.end(), &ui);
  if (entry == openedUIList.end()) return false;
  openedUIList.erase(entry);
  return true;
}

void BackButtonHandler::OnFrame() {
  if (!Input::WasPressed(Key::Back) || TextInput::IsTyping()) return;
  // Entries of destroyed nodes read as null; dropping them first lets CloseTopUI dereference the
  // last one.
  std::erase(openedUIList, nullptr);
  if (openedUIList.empty()) {
    onNoMoreToClose();
  } else {
    CloseTopUI();
  }
}

void BackButtonHandler::CloseTopUI() {
  const Node& top = *openedUIList.back();
  // A hidden top entry uses up the press, and nothing below it closes.
  if (!top.IsActiveInHierarchy()) return;
  if (Closable* closable = top.Get<Closable>()) closable->Close();
}

}  // namespace kestrapine
