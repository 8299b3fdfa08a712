#pragma once

#include "game/ui/DialogPopup.h"

namespace kestrapine {

/// A dialog with a second button. Its close button is the one that cancels.
class ConfirmPopup : public DialogPopup {
 public:
  Ref<Button> confirmButton;
  Ref<Label> confirmButtonText;
  Signal<> onConfirm;
  /// Fired by the close button, and not by the back key.
  Signal<> onCancel;

  /// An empty text keeps the caption.
  void SetConfirmButtonText(const std::string& text);
  /// Shows the dialog. An empty text keeps the template's.
  virtual void Confirm(const std::string& title, const std::string& message,
                       const std::string& confirmCaption, const std::string& cancelCaption,
                       Callback<> confirmed);

 protected:
  void OnCreated() override;
  virtual void OnClickConfirmButton();
  virtual void OnClickCancelButton();
};

}  // namespace kestrapine
