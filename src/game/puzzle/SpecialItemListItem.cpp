/*
 * Draws the cell of one optional object: its picture fades in, and its badge gives the adverts
 * left until the object is owned.
 */
#include "game/puzzle/SpecialItemListItem.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/player/PlayData.h"

namespace kestrapine {

void SpecialItemListItem::Init(const SpecialItemData* data) {
  ListItemRenderer::Init(data);
  GetNode().name = "item(" + data->target->name + ")";
  // A fade still running from an earlier `Init` would compete with the new one for the same alpha.
  Tween::KillAll(thumnail.Get());
  thumnail->texture = data->texture;
  thumnail->SetAlpha(0);
  thumnail->FadeTo(1, EffectDuration);
  Select(false);
}

void SpecialItemListItem::Select(bool selected) {
  selectedIcon->SetActive(selected);
}

void SpecialItemListItem::UpdateUI() {
  const bool haveItem = Data->IsOwned();
  countText->GetNode().Parent()->SetActive(!haveItem);
  countText->SetText(std::to_string(PlayData::GetNeedMoreWatchAdCount(Data->key, Data->count)));
  // The swap mark promises a swap, which needs both objects of the pair.
  replaceIcon->SetActive(Data->IsPairOwned());
  // A paired object keeps its cell once earned, because a tap on it can still change the model.
  if (haveItem && !Data->IsReplaceItem()) Show(false);
}

}  // namespace kestrapine
