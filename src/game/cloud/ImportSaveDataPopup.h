#pragma once

#include <optional>

#include "game/ui/ConfirmPopup.h"

namespace kestrapine {

class TextInput;

/// Replaces the player's save with one that support has issued under a code.
class ImportSaveDataPopup : public ConfirmPopup {
 public:
  static void Build(Node& node);

  void Close() override;

 protected:
  void OnClickConfirmButton() override { Import(); }

 private:
  void Import();
  void Install(const std::optional<std::string>& enciphered);
  /// Says why, and lets the player try again.
  void Refuse(const std::string& reason);
  void ShowRefusal(const std::string& message);

  Ref<TextInput> codeInput;
  /// An answer that comes while the popup is closing must not replace the save.
  bool isClosing = false;
};

}  // namespace kestrapine
