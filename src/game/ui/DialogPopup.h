#pragma once

#include "game/ui/Popup.h"

namespace kestrapine {

class DialogPopup : public Popup {
 public:
  Ref<Label> titleText;
  Ref<Label> messageText;

  void SetTitle(const std::string& title);
  void SetMessage(const std::string& text);

  using Popup::Show;
  /// An empty text keeps the template's.
  DialogPopup& Show(const std::string& title, const std::string& message);
};

}  // namespace kestrapine
