#include "game/ui/MessagePopup.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/UiGroup.h"

namespace kestrapine {

void MessagePopup::SetInteractable(bool value) {
  canvasGroup->blocksPointer = value;
  canvasGroup->interactable = value;
  preventClose = !value;
}

void MessagePopup::Show(const std::string& message, Align childAlignment) {
  messageText->SetText(message);
  layout->alignment = childAlignment;
  canvasGroup->alpha = 0;
  canvasGroup->FadeTo(1, FadeInDuration);
  isClosing = false;
}

void MessagePopup::Close(float delay) {
  isClosing = true;
  canvasGroup->FadeTo(0, FadeInDuration).SetDelay(delay).OnComplete(this, &MessagePopup::ForceClose);
}

void MessagePopup::ForceClose() {
  if (std::exchange(isClosing, false)) Tween::KillAll(canvasGroup.Get());
  Dismiss();
}

void MessagePopup::OnCreated() {
  const Insets insets = Canvas::SafeInsets();
  layout->padding.top = std::trunc(insets.top);
  layout->padding.bottom = std::trunc(insets.bottom);
  Popup::OnCreated();
  SetInteractable(false);
}

}  // namespace kestrapine
