/*
 * Builds the purchase dialog for a diorama and carries out the payment. PopupManager creates the
 * popup and calls Show, which fills in the offer and stores what is to happen after the purchase.
 * The confirm button then checks the gems, pays, and only after that lets the base class confirm.
 */
#include "game/catalogue/UnlockDioramaPopup.h"

#include "game/catalogue/CatalogueView.h"
#include "game/data/DioramaInfo.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PriceButton.h"
#include "game/ui/Widgets.h"

namespace kestrapine {

UnlockDioramaPopup& PopupManager::ConfirmUnlockDiorama(const DioramaInfo& info, Callback<> onConfirm,
                                                       Callback<> onClose) {
  auto& popup = CreatePopup<UnlockDioramaPopup>(UnlockDioramaPopup::Build, std::move(onClose));
  popup.Show(info, std::move(onConfirm));
  return popup;
}

void UnlockDioramaPopup::Build(Node& node) {
  node.name = "UnlockDioramaPopup";
  auto& popup = node.Add<UnlockDioramaPopup>();
  Node& body = DialogFrame::BuildConfirm(popup);
  popup.priceButton = PriceButton::AddTo(*popup.confirmButton);
  popup.messageText->style = Theme::Heading;

  popup.iconBackground = Widgets::AddPlate(body, "picture", Place::Height(520), Theme::Lilac);
  // BuildConfirm has already put the dialog's own parts into the body, so the picture is moved in
  // front of them.
  popup.iconBackground->GetNode().SetSiblingIndex(0);
  popup.itemIcon = Widgets::AddPicture(popup.iconBackground->GetNode(), "itemIcon", Place::Fill(12));

  Node& stars = Widgets::AddRow(body, "difficulty", Place::Height(48), 0);
  // Makes as many stars as the value of ExtraHard; Show then hides those that an offer does not
  // need.
  for (int i = 0; i < static_cast<int>(DioramaInfo::Difficulty::ExtraHard); ++i)
    popup.difficultyIcons.emplace_back(
        Widgets::AddIcon(stars, "star", Place::Width(48), "star", Theme::Gold));
}

void UnlockDioramaPopup::Show(const DioramaInfo& offer, Callback<> onUnlocked) {
  // Only the address is kept, so the row must outlive the popup. OnClickConfirmButton reads it and
  // therefore needs Show to have run.
  info = &offer;
  onConfirm.Connect(std::move(onUnlocked));
  iconBackground->color = CatalogueView::BackgroundOf(offer.ID);
  itemIcon->texture = offer.GetSprite();
  priceButton->UpdatePrice(offer.GetPrice());
  // A difficulty of 2 leaves stars 0 and 1 active.
  for (int i = 0; i < std::ssize(difficultyIcons); ++i)
    difficultyIcons[i]->GetNode().SetActive(i < static_cast<int>(offer.difficulty));
  DialogPopup::Show(Locale::Get("ui.popup.unlock_diorama.title"), offer.Name());
}

void UnlockDioramaPopup::OnClickConfirmButton() {
  if (!PlayData::HaveGem(info->unlockPrice)) return PopupManager::Instance()->AlertBuyFail("no_gem");
  // If the payment fails, the base handler is not reached and the diorama is not opened.
  if (PlayData::UnlockDioramaByGem(*info)) ConfirmPopup::OnClickConfirmButton();
}

}  // namespace kestrapine
