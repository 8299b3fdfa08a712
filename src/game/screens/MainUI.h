#pragma once

#include <array>

#include "engine/core/Component.h"
#include "game/ui/MainPanel.h"

namespace kestrapine {

class DioramaListUIPanel;
class TabButton;
class UIPanel;

/// Decides which panel of the main scene is shown, and guards those that open later in the game.
class MainUI : public Component {
 public:
  /// Where each of the main buttons leads.
  static constexpr std::array ButtonPanels{MainPanel::Shop, MainPanel::Catalogue, MainPanel::Contests,
                                           MainPanel::MyDioramas};

  Ref<Node> top;
  /// Has a `UiGroup`.
  Ref<Node> bottom;
  std::array<Ref<TabButton>, ButtonPanels.size()> mainButtons;

  /// For the scene's builder. Only the catalogue is left active.
  void SetPanel(MainPanel index, UIPanel& panel);
  /// Null when the panel is of another class.
  template <class T>
  T* Panel(MainPanel index) const {
    return dynamic_cast<T*>(panels.at(static_cast<std::size_t>(index)).Get());
  }
  DioramaListUIPanel& ListUIPanel() const;

  /// A panel that the player has not earned yet shows a toast instead.
  void ShowMainPanel(MainPanel index);
  void ShowMyDioramaMain() { ShowMainPanel(MainPanel::MyDioramas); }
  /// Opens the editor on a slot.
  void ShowMyDiorama(int slotIndex);
  void UpdateMainButtonLock();
  void SelectMainTab(std::size_t index);
  void ShowMainBottom(bool visible);

 protected:
  void OnCreated() override;
  void OnFirstFrame() override { UpdateMainButtonLock(); }

 private:
  std::array<Ref<UIPanel>, static_cast<std::size_t>(MainPanel::Editor) + 1> panels;
};

}  // namespace kestrapine
