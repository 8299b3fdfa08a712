#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "game/base/Singleton.h"

namespace kestrapine {

/// The scene's stack of open popups and panels. The back key closes the newest.
class BackButtonHandler : public Singleton<BackButtonHandler> {
 public:
  /// What the key does when nothing is open.
  Callback<> onNoMoreToClose;

  void AddOpenedUI(Node& ui);
  /// False when it was not on the stack.
  bool RemoveOpenedUI(const Node& ui);

 protected:
  void OnFrame() override;

 private:
  void CloseTopUI();

  /// Oldest first.
  std::vector<Ref<Node>> openedUIList;
};

}  // namespace kestrapine
