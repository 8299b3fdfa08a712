#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "game/ui/UIPanel.h"

namespace kestrapine {

class DioramaGroupView;
class DioramaListItem;

/// The catalogue: the main screen's home, which the back key does not close.
class DioramaListUIPanel : public UIPanel {
 public:
  DioramaListUIPanel() { closeOnBackButtonDown = false; }

  Ref<DioramaGroupView> homeListUI;
  /// Opens a diorama's puzzle. Wired by the scene.
  Callback<const std::string&> loadDiorama;
  /// The cell that the tutorial wants opened; empty once that step is done.
  Ref<DioramaListItem> waitingListItem;

  DioramaGroupView& HomeListUI() const;
  /// Fills the list and opens the group of the player's level.
  void InitList();
};

}  // namespace kestrapine
