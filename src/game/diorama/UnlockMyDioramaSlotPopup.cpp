/*
 * Sells room for one more diorama through a confirm dialog whose confirm button carries the price.
 * PopupManager makes the popup from the Build template, then Show sets the price and the texts and
 * passes the callback on to ConfirmPopup.
 */
#include "game/diorama/UnlockMyDioramaSlotPopup.h"

#include "game/data/GameData.h"
#include "game/data/PriceData.h"
#include "game/text/Locale.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PriceButton.h"
#include "game/ui/Widgets.h"

namespace kestrapine {

UnlockMyDioramaSlotPopup& PopupManager::ConfirmUnlockMyDioramSlot(Callback<> onConfirm) {
  auto& popup = CreatePopup<UnlockMyDioramaSlotPopup>(UnlockMyDioramaSlotPopup::Build);
  // The price is read from the game data each time the popup opens.
  popup.Show({PriceType::Gem, GameData::Instance().addSlotCostGem}, std::move(onConfirm));
  return popup;
}

void UnlockMyDioramaSlotPopup::Build(Node& node) {
  node.name = "UnlockMyDioramaSlotPopup";
  auto& popup = node.Add<UnlockMyDioramaSlotPopup>();
  Node& body = DialogFrame::BuildConfirm(popup);
  // Show needs this reference, so Build has to run first.
  popup.priceButton = PriceButton::AddTo(*popup.confirmButton);
  DialogFrame::AddGemBalance(*body.Parent());

  Node& stage = Widgets::AddPlate(body, "stage", Place::Height(260), Theme::Mint).GetNode();
  // BuildConfirm has already set up the body, so the plate is moved to the front of its siblings.
  stage.SetSiblingIndex(0);
  Widgets::AddIcon(stage, "icon", Place::Sized(170, 170), "add_home", Theme::Teal);
}

void UnlockMyDioramaSlotPopup::Show(const PriceData& price, Callback<> confirmed) {
  priceButton->UpdatePrice(price);
  Confirm(Locale::Get("ui.popup.unlock_slot.title"), Locale::Get("ui.popup.unlock_slot.msg"), "", "",
          std::move(confirmed));
}

}  // namespace kestrapine
