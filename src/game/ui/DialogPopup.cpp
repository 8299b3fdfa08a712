/*
 * Writes a dialog's title and message into its labels; the two-text `Show` does so before it opens
 * the popup and returns the dialog for chaining.
 */
#include "game/ui/DialogPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Label.h"

namespace kestrapine {

void DialogPopup::SetTitle(const std::string& title) {
  titleText->SetText(title);
}

void DialogPopup::SetMessage(const std::string& text) {
  messageText->SetText(text);
  messageText->GetNode().SetActive(!text.empty());
}

DialogPopup& DialogPopup::Show(const std::string& title, const std::string& message) {
  if (!title.empty()) SetTitle(title);
  // `SetMessage` would deactivate the label on an empty text, so the test also keeps the
  // template's message in view.
  if (!message.empty()) SetMessage(message);
  Show();
  return *this;
}

}  // namespace kestrapine
