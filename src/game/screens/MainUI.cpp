#include "game/screens/MainUI.h"

#include <algorithm>
#include <optional>

#include "game/catalogue/DioramaListUIPanel.h"
#include "game/data/GameData.h"
#include "game/diorama/MyDioramaUI.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "game/ui/PopupManager.h"
#include "game/ui/TabButton.h"
#include "game/ui/UIPanel.h"

namespace kestrapine {
namespace {

constexpr int BuildingLevel = 2;
constexpr int DioramasBeforeShop = 2;
constexpr float ToastDuration = 1.5f;

/// What the player has to do before the panel opens; nothing when it is open.
std::optional<std::string> RequirementOf(MainPanel panel) {
  const bool needsLevel = panel == MainPanel::Contests || panel == MainPanel::MyDioramas;
  if (needsLevel && PlayData::CurrentLevel() < BuildingLevel)
    return Locale::Get("achievement.level.desc", BuildingLevel);
  if (panel == MainPanel::Shop && !PlayData::IsTutorialComplete(TutorialProgress::SelectDiorama))
    return Locale::Get("achievement.completed_dioramas.desc", DioramasBeforeShop);
  return std::nullopt;
}

}  // namespace

void MainUI::SetPanel(MainPanel index, UIPanel& panel) {
  panels.at(static_cast<std::size_t>(index)) = panel;
  panel.GetNode().SetActive(index == MainPanel::Catalogue);
}

DioramaListUIPanel& MainUI::ListUIPanel() const {
  return *Ref(Panel<DioramaListUIPanel>(MainPanel::Catalogue));
}

void MainUI::ShowMainPanel(MainPanel index) {
  if (const auto requirement = RequirementOf(index)) {
    PopupManager::Instance()->ShowMessage(*requirement, ToastDuration);
    // The developer tools can lock the very panel that a closing one leads back to.
    const auto isShown = [](const Ref<UIPanel>& panel) { return panel && panel->GetNode().IsActive(); };
    if (std::ranges::none_of(panels, isShown)) ShowMainPanel(MainPanel::Catalogue);
    return;
  }

  const auto button = std::ranges::find(ButtonPanels, index);
  const bool hasButton = button != ButtonPanels.end();
  if (hasButton) SelectMainTab(button - ButtonPanels.begin());

  // Hiding comes first: a panel clears the scene's diorama as it hides, and the next may build its own.
  const Ref<UIPanel> shown = panels.at(static_cast<std::size_t>(index));
  for (const Ref<UIPanel>& panel : panels) {
    if (panel && panel != shown) panel->Hide();
  }
  if (shown) shown->Show(true);

  // A panel without a button has the whole screen, and bars of its own.
  top->SetActive(hasButton);
  ShowMainBottom(hasButton);
}

void MainUI::ShowMyDiorama(int slotIndex) {
  Panel<MyDioramaUI>(MainPanel::Editor)->currentMyDioramaIndex = slotIndex;
  ShowMainPanel(MainPanel::Editor);
}

void MainUI::UpdateMainButtonLock() {
  const GameData& settings = GameData::Instance();
  for (std::size_t i = 0; i < ButtonPanels.size(); ++i) {
    const MainPanel panel = ButtonPanels[i];
    if (panel == MainPanel::Catalogue) continue;
    const bool isLockShown =
        panel == MainPanel::Shop ? settings.isShopMenuLocked : settings.isContestMenuLocked;
    mainButtons[i]->SetLock(!isLockShown && !RequirementOf(panel));
  }
}

void MainUI::SelectMainTab(std::size_t index) {
  for (std::size_t i = 0; i < mainButtons.size(); ++i) mainButtons[i]->Select(i == index);
}

void MainUI::ShowMainBottom(bool visible) {
  bottom->SetActive(visible);
}

void MainUI::OnCreated() {
  for (std::size_t i = 0; i < mainButtons.size(); ++i)
    mainButtons[i]->onClick = {this, [this, i] { ShowMainPanel(ButtonPanels[i]); }};
}

}  // namespace kestrapine
