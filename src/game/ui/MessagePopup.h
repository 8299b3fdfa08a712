#pragma once

#include "game/ui/Popup.h"

namespace kestrapine {

class UiGroup;
class StackLayout;
enum class Align;

/// A toast. Taps pass through it and the back key does not close it, until it is made interactable.
class MessagePopup : public Popup {
 public:
  Ref<UiGroup> canvasGroup;
  Ref<Label> messageText;
  Ref<StackLayout> layout;
  /// Of the fade out too.
  float FadeInDuration = 1;

  void SetInteractable(bool value);
  void Show(const std::string& message, Align childAlignment);

  using Popup::Close;
  /// Fades out after `delay` seconds and then goes, interactable or not.
  void Close(float delay);
  void ForceClose();

 protected:
  void OnCreated() override;

 private:
  bool isClosing = false;
};

}  // namespace kestrapine
