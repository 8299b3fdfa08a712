/*
 * Holds the puzzle screen's widgets and turns calls from the game into what they show. Init resets
 * them for a new puzzle, after which UpdateProgress and the Show methods change single parts.
 * Leaving goes the other way, from the back button or Close to PuzzleManager.
 */
#include "game/puzzle/PuzzleUI.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/capture/ScreenshotUI.h"
#include "game/player/PlayData.h"
#include "game/puzzle/PuzzleItemList.h"
#include "game/puzzle/PuzzleManager.h"
#include "game/puzzle/SpecialItemPanel.h"

namespace kestrapine {
namespace {

constexpr float ProgressFillDuration = 0.2f;

}  // namespace

void PuzzleUI::OnCreated() {
  modelName->GetNode().SetActive(Application::IsDebug());
  backButton->onClick.Connect(this, &PuzzleUI::OnBackButtonClick);
  screenshotUI->onReady.Connect(specialItemPanel.Get(), &SpecialItemPanel::ClearSelectedItem);
}

void PuzzleUI::OnFirstFrame() {
  hintCountText->GetNode().Parent()->SetActive(PlayData::Hints.Get() > 0);
  PlayData::Hints.Subscribe(this, [this](int hints) { hintCountText->SetText(std::to_string(hints)); });
}

void PuzzleUI::Init() {
  countText->SetText("");
  progressBar->fillAmount = 0;
  itemPanel->SetActive(true);
  ShowProgress(true);
  ShowHintButton(true);
  ShowShareButton(true);
  ShowSpecialItemPanel(false);
  specialItemPanel->buyPanel->SetActive(false);
}

// The total must be above zero, as both figures divide by it. Halves round to the even number in
// the default rounding mode: 1 of 8 is 12.5 and shows 12%, while 3 of 8 is 37.5 and shows 38%.
void PuzzleUI::UpdateProgress(int count, int total) {
  countText->SetText(fmt::format("{}/{}", count, total));
  progressText->SetText(fmt::format("{}%", std::lrint(100.0 * count / total)));
  // Ends a fill still under way, so that two quick updates do not both write the bar.
  Tween::KillAll(progressBar.Get());
  progressBar->FillTo(static_cast<float>(count) / total, ProgressFillDuration);
}

PuzzleItemListItem* PuzzleUI::FindListItem(const PuzzleItem& item) const {
  // A cell stands for a whole kind of piece, so the match is by membership in its data, and a cell
  // without data is passed over.
  return itemList->FindItem(
      [&item](const PuzzleItemListItem& cell) { return cell.Data && cell.Data->Is(item); });
}

void PuzzleUI::ShowProgress(bool visible) {
  progressGroup->SetActive(visible);
}

void PuzzleUI::ShowHintButton(bool visible) {
  hintButton->GetNode().SetActive(visible);
}

void PuzzleUI::ShowBackButton(bool visible) {
  backButton->GetNode().SetActive(visible);
}

void PuzzleUI::ShowShareButton(bool visible) {
  shareButton->SetActive(visible);
}

void PuzzleUI::ShowSpecialItemPanel(bool visible) {
  specialItemPanel->GetNode().SetActive(visible);
}

void PuzzleUI::ShowSpecialItemList(std::vector<const SpecialItemData*> items) {
  // Of an owned plain item, an owned replace item and one not owned, the last two stay. The list
  // is a copy, so the caller's keeps all three.
  std::erase_if(items, [](const SpecialItemData* item) { return item->IsOwned() && !item->IsReplaceItem(); });
  specialItemPanel->specialItemList->ShowList(items);
  ShowSpecialItemPanel(!items.empty());
}

void PuzzleUI::Fade(float endValue, float duration) {
  canvasGroup->interactable = false;
  canvasGroup->FadeTo(endValue, duration).OnComplete(this, [this, endValue] {
    // The comparison is exact: a fade that ends at 0.5 leaves the input off.
    canvasGroup->interactable = endValue == 1;
  });
}

void PuzzleUI::ReadyScreenshot(Callback<> onUnready) {
  // Drops the callback of the previous screenshot, which would otherwise run again along with the
  // new one.
  screenshotUI->onUnready.Clear();
  screenshotUI->onUnready.Connect(std::move(onUnready));
  screenshotUI->ReadyScreenshot();
}

void PuzzleUI::Close() {
  PuzzleManager& manager = *PuzzleManager::Instance();
  if (manager.IsCurrentSubGroup()) {
    manager.SelectAllTab();
  } else if (backButton->GetNode().IsActiveInHierarchy()) {
    OnBackButtonClick();
  }
}

void PuzzleUI::OnBackButtonClick() {
  PuzzleManager::Instance()->Leave();
}

}  // namespace kestrapine
