/*
 * Runs the preview and the purchase of one selected cell at a time. A tap first undoes the preview
 * before it, then either switches an owned pair or shows the unowned object together with the buy
 * panel. Adverts add to a count in `PlayData`, and the one that completes the count turns it into
 * the object.
 */
#include "game/puzzle/SpecialItemPanel.h"

#include "engine/ui/Button.h"
#include "game/base/Visibility.h"
#include "game/data/DioramaItemData.h"
#include "game/data/ReplaceItemData.h"
#include "game/player/PlayData.h"
#include "game/puzzle/PuzzleManager.h"
#include "game/puzzle/SpecialItemBuyButton.h"
#include "game/puzzle/WatchAdvert.h"
#include "game/text/Locale.h"

namespace kestrapine {

void SpecialItemPanel::OnCreated() {
  specialItemList->onClickItem.Connect(this, &SpecialItemPanel::OnClickSpecialItem);
  buyButton->GetNode().Get<Button>()->onClick.Connect(this, &SpecialItemPanel::OnClickBuyButton);
  cancelButton->onClick.Connect(this, &SpecialItemPanel::ClearSelectedItem);
}

void SpecialItemPanel::OnClickSpecialItem(SpecialItemListItem& item) {
  // Has to come before `replacementWasShown` is set below. It still needs the old value to restore
  // the earlier pair, and a preview left standing would be recorded as the state to go back to.
  ClearSelectedItem();
  PuzzleManager& manager = *PuzzleManager::Instance();
  const SpecialItemData& special = *item.Data;
  const ReplaceItemData* pair = special.replaceItemData;
  replacementWasShown = pair && manager.GetPuzzle().IsReplacementShown(*pair);
  if (special.IsOwned()) {
    if (pair) ShowOwnedOfPair(special);
    return;
  }

  selectedSpecialItem = item;
  item.Select(true);
  buyPanel->SetActive(true);
  buyButton->SetText(Locale::Get("ui.btn.watchad_and_place"));
  if (pair) return manager.ShowReplacableItem(*pair, special.key == pair->replaceItem);
  special.target->SetActive(true);
  manager.PlayPlaceFx(*special.target);
}

/// A cell puts its own object in the model. Only when both are owned does a second tap on the
/// replacement's cell bring the base back, so nothing that the player lacks is ever left there.
void SpecialItemPanel::ShowOwnedOfPair(const SpecialItemData& special) const {
  const ReplaceItemData& pair = *special.replaceItemData;
  bool showReplacement = special.key == pair.replaceItem;
  // With both owned and the replacement standing, a tap on the replacement's cell compares true
  // with true, so the flag turns false and the base returns. A tap on the base's cell while the
  // base stands changes nothing.
  if (showReplacement == replacementWasShown) {
    if (!showReplacement || !special.IsPairOwned()) return;
    showReplacement = false;
  }
  PuzzleManager::Instance()->ShowReplacableItem(pair, showReplacement);
}

void SpecialItemPanel::ClearSelectedItem() {
  buyPanel->SetActive(false);
  // The member is emptied at once, so a further call only hides the buy panel again.
  const Ref<SpecialItemListItem> item = std::exchange(selectedSpecialItem, nullptr);
  if (!item) return;
  item->Select(false);
  const SpecialItemData& special = *item->Data;
  if (special.IsOwned()) return;
  if (special.IsReplaceItem()) {
    PuzzleManager::Instance()->GetPuzzle().ShowReplacableItem(*special.replaceItemData, replacementWasShown);
  } else {
    special.target->SetActive(false);
  }
}

void SpecialItemPanel::OnClickBuyButton() {
  // The cell is captured now, since the selection may have been cleared or moved by the time the
  // reward arrives.
  WatchAdvert("i_ads_reward_special", {this, [this, item = selectedSpecialItem] { OnAdvertWatched(*item); }});
}

void SpecialItemPanel::OnAdvertWatched(SpecialItemListItem& item) {
  const SpecialItemData& special = *item.Data;
  PlayData::AddItemCount(PlayData::WatchedAdsKey(special.key), 1);
  if (PlayData::GetNeedMoreWatchAdCount(special.key, special.count) > 0) return item.UpdateUI();

  PlayData::RemoveItem(PlayData::WatchedAdsKey(special.key));
  // The object must be granted before `ClearSelectedItem` runs, which would otherwise find it
  // unowned and take it out of the model.
  PlayData::AddItemCount(special.key, 1);
  PlayData::AddInvenItem(special.record->GetKey(), 1);
  ClearSelectedItem();
  // The other cell of a pair may now swap.
  for (SpecialItemListItem* cell : specialItemList->GetList()) cell->UpdateUI();
  if (specialItemList->GetList().empty()) ComponentExtensions::Hide(*this);
}

}  // namespace kestrapine
