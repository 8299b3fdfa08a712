/*
 * Adds a confirm button to a dialog, with a signal for either answer. Confirm sets both captions
 * and connects the callback before it shows the dialog; a click on the button then emits onConfirm
 * and closes.
 */
#include "game/ui/ConfirmPopup.h"

#include "engine/ui/Button.h"

namespace kestrapine {

void ConfirmPopup::SetConfirmButtonText(const std::string& text) {
  SetUnlessEmpty(confirmButtonText, text);
}

void ConfirmPopup::Confirm(const std::string& title, const std::string& message,
                           const std::string& confirmCaption, const std::string& cancelCaption,
                           Callback<> confirmed) {
  SetConfirmButtonText(confirmCaption);
  SetCloseButtonText(cancelCaption);
  onConfirm.Connect(std::move(confirmed));
  Show(title, message);
}

void ConfirmPopup::OnCreated() {
  DialogPopup::OnCreated();
  confirmButton->onClick.Connect(this, &ConfirmPopup::OnClickConfirmButton);
  // The close button may be absent, but the confirm button must be set by now.
  if (closeButton) closeButton->onClick.Connect(this, &ConfirmPopup::OnClickCancelButton);
}

void ConfirmPopup::OnClickConfirmButton() {
  // Listeners run before the dialog begins to close.
  onConfirm.Emit();
  Close();
}

void ConfirmPopup::OnClickCancelButton() {
  onCancel.Emit();
}

}  // namespace kestrapine
