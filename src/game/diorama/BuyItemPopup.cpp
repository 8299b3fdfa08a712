/*
 * Lets the player step through a count and see the total price before confirming a purchase.
 * PopupManager creates the popup from Build and calls Show, which sets the unit price, the
 * starting count and the model. The arrows then go through SetCount, which keeps the count, its
 * label and the price in step.
 */
#include "game/diorama/BuyItemPopup.h"

#include "game/data/DioramaItemData.h"
#include "game/data/PriceData.h"
#include "game/diorama/InventoryShopListItem.h"
#include "game/models/ModelViewer.h"
#include "game/text/Locale.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PriceButton.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float PictureSide = 380;

}  // namespace

BuyItemPopup& PopupManager::ConfirmBuyItem(const DioramaItemData& data, int needCount,
                                           Callback<int> onConfirm) {
  auto& popup = CreatePopup<BuyItemPopup>(BuyItemPopup::Build);
  popup.Show(data, needCount, std::move(onConfirm));
  return popup;
}

void BuyItemPopup::Build(Node& node) {
  node.name = "BuyItemPopup";
  auto& popup = node.Add<BuyItemPopup>();
  Node& body = DialogFrame::BuildConfirm(popup);
  // BuildConfirm comes first, because the price is added to the confirm button.
  popup.priceButton = PriceButton::AddTo(*popup.confirmButton);
  DialogFrame::AddGemBalance(*body.Parent());

  Node& stage = Widgets::AddPlate(body, "stage", Place::Height(PictureSide + 2 * Theme::Margin), Theme::Lilac)
                    .GetNode();
  popup.modelViewer = ModelViewer::Build(stage, Place::Sized(PictureSide, PictureSide));

  Node& row = Widgets::AddRow(body, "count", Place::Height(Theme::TouchTarget + 8));
  const Place arrow = Place::Width(Theme::TouchTarget + 8);
  popup.leftButton = Widgets::AddIconButton(row, "leftButton", arrow, "chevron_left");
  popup.countText = Widgets::AddLabel(row, "countText", Place::Width(160), "", Theme::Title);
  popup.rightButton = Widgets::AddIconButton(row, "rightButton", arrow, "chevron_right");
}

void BuyItemPopup::Show(const DioramaItemData& data, int needCount, Callback<int> onConfirmWithCount) {
  // The count is read when the player confirms, not now, so the callback gets the number last
  // chosen with the arrows.
  onConfirm.Connect(this, [this, onConfirmWithCount] { onConfirmWithCount(count); });
  // A light or a backdrop is never used up, so one is enough.
  for (const auto& arrow : {leftButton, rightButton}) arrow->GetNode().SetActive(data.IsPlacableItem());
  // The unit price has to be set before SetCount, which multiplies by it: at 30 gems and a count
  // of 3 the button shows 90.
  unitPrice = InventoryShopListItem::PriceOf(data);
  SetCount(data.IsPlacableItem() ? std::max(needCount, 1) : 1);
  modelViewer->Load(data);
  DialogPopup::Show(Locale::Get("ui.popup.buy_item.title"), "");
}

void BuyItemPopup::OnCreated() {
  ConfirmPopup::OnCreated();
  // The arrows wrap round: left from 1 goes to 9, and right from 9 goes back to 1.
  leftButton->onClick.Connect(this, [this] { SetCount(count > 1 ? count - 1 : MaxCount); });
  rightButton->onClick.Connect(this, [this] { SetCount(count < MaxCount ? count + 1 : 1); });
}

void BuyItemPopup::SetCount(int value) {
  count = value;
  countText->SetText(fmt::format("x{}", count));
  priceButton->UpdatePrice({PriceType::Gem, unitPrice * count});
}

}  // namespace kestrapine
