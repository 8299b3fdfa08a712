#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/audio/SoundIds.h"
#include "game/ui/Closable.h"

namespace kestrapine {

class Button;
class Label;

/// The base of every dialog. `PopupManager` makes one for each request and destroys it when it hides.
class Popup : public Component, public Closable {
 public:
  /// The states of the animator that a popup may have on its node.
  static constexpr const char* OpenState = "Open";
  static constexpr const char* CloseState = "Close";
  /// How long the closing animation gets, in seconds.
  static constexpr float CloseAnimationDuration = 0.2f;

  /// May be empty.
  Ref<Button> closeButton;
  Ref<Label> closeButtonText;
  SfxClip openSfx = SfxClip::Popup_open;
  Signal<> onClose;
  /// While set, `Close` does nothing.
  bool preventClose = false;
  /// Stands on the layer that the interface camera draws, and so shows in a later popup's blurred backdrop.
  bool useCanvasCamera = false;
  /// Stays inside the safe area.
  bool doNotChangeSize = false;

  void Show();
  /// Goes at once, whatever `preventClose` says.
  void Hide();
  /// Plays the closing animation, during which the popup takes no input, and then hides.
  void Close() override;
  /// An empty text keeps the caption.
  virtual void SetCloseButtonText(const std::string& text);

 protected:
  /// An override calls it first.
  void OnCreated() override;
  virtual void OnShow() {}
  virtual void AddBackground();

  /// `Close` without regard to `preventClose`.
  void Dismiss();
  static void SetUnlessEmpty(const Ref<Label>& label, const std::string& text);

 private:
  Routine HideAfterAnimation();

  bool isDismissed = false;
  bool isHidden = false;
};

}  // namespace kestrapine
