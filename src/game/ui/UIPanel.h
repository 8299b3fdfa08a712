#pragma once

#include "engine/core/Component.h"
#include "game/ui/Closable.h"

namespace kestrapine {

class BackButtonHandler;

/// The base of the full-screen panels.
class UIPanel : public Component, public Closable {
 public:
  /// Puts the panel on the back key's stack while it is enabled.
  bool closeOnBackButtonDown = true;

  void Show(bool value);
  /// Runs `OnHide` and then `OnClose`.
  void Close() override;
  virtual void Hide();

 protected:
  /// An override of either calls it.
  void OnEnabled() override;
  void OnDisabled() override;

  virtual void OnShow() {}
  /// Also runs on a panel that has never been active.
  virtual void OnHide() {}
  virtual void OnClose() {}

 private:
  /// Set while the panel is on its stack.
  Ref<BackButtonHandler> backButtonHandler;
};

}  // namespace kestrapine
