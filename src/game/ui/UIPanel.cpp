/*
 * Shows and hides a panel through its node's active state, and keeps it on the back key's stack
 * only while it is enabled.
 */
#include "game/ui/UIPanel.h"

#include "game/ui/BackButtonHandler.h"

namespace kestrapine {

void UIPanel::Show(bool value) {
  GetNode().SetActive(value);
  if (value) {
    OnShow();
  } else {
    OnHide();
  }
}

void UIPanel::Close() {
  Show(false);
  OnClose();
}

void UIPanel::Hide() {
  Show(false);
}

void UIPanel::OnEnabled() {
  if (!closeOnBackButtonDown) return;
  backButtonHandler = BackButtonHandler::Instance();
  backButtonHandler->AddOpenedUI(GetNode());
}

void UIPanel::OnDisabled() {
  // Goes by what was added, so it holds even if `closeOnBackButtonDown` has changed since.
  if (const auto handler = std::exchange(backButtonHandler, nullptr)) handler->RemoveOpenedUI(GetNode());
}

}  // namespace kestrapine
