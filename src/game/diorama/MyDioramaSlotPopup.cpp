/*
 * Runs the popup in which the player picks a diorama slot or buys another. ShowList turns the
 * player's dioramas into rows, with a locked row at the end if asked, and ShowRows sizes and fills
 * the list and starts the routine that takes missing pictures. Taps go through OnClickListItem,
 * which selects, confirms or offers a purchase; a purchase extends dataList and shows the rows
 * anew.
 */
#include "game/diorama/MyDioramaSlotPopup.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/diorama/CameraController.h"
#include "game/diorama/SlotPictures.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/PopupManager.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

/// Part of a fourth row shows that a longer list scrolls.
constexpr float MostRowsInView = 3.3f;

}  // namespace

void MyDioramaSlotPopup::Build(Node& node) {
  node.name = "MyDioramaSlotPopup";
  auto& popup = node.Add<MyDioramaSlotPopup>();
  Node& card = DialogFrame::BuildCard(popup);
  DialogFrame::AddTitle(card).SetText(Locale::Get("ui.popup.my_diorama.title"));

  ScrollView& view = Widgets::AddVerticalList(card, "slotList", Place(), Insets::All(Theme::Gap / 2));
  MyDioramaSlotItem::Build(*view.content);
  popup.slotList = view.content->Add<MyDioramaSlotListUI>();
  popup.slotList->scrollRect = view;

  popup.hintText = Widgets::AddText(card, "hintText", Place::Height(48), "ui.popup.my_diorama.hint",
                                    Theme::Small.Colored(Theme::Muted));
  popup.confirmButton =
      Widgets::AddButton(card, "confirmButton", Place::Height(Theme::ButtonHeight), "ui.btn.ok");
  DialogFrame::AddCornerCloseButton(popup, card);
}

void MyDioramaSlotPopup::ShowList(bool withUnlockButton, Callback<int> selected) {
  Log::Info("ShowList() includeUnlockButton: {}", withUnlockButton ? "True" : "False");
  includeUnlockButton = withUnlockButton;
  onSelect = std::move(selected);
  hintText->GetNode().SetActive(includeUnlockButton);
  confirmButton->GetNode().SetActive(!includeUnlockButton);
  confirmButton->SetInteractable(false);

  dataList.clear();
  for (const MyDioramaData& diorama : PlayData::GetMyDioramas()) {
    dataList.push_back({static_cast<int>(dataList.size()), false, diorama.Title()});
  }
  // Only the index is given, so isLocked keeps its default of true. With two dioramas the rows are
  // 0 and 1, and the locked one is 2.
  if (includeUnlockButton) dataList.push_back({.index = static_cast<int>(dataList.size())});
  ShowRows();
}

void MyDioramaSlotPopup::OnCreated() {
  Popup::OnCreated();
  slotList->onClickItem.Connect(this, &MyDioramaSlotPopup::OnClickListItem);
  confirmButton->onClick.Connect(this, &MyDioramaSlotPopup::OnSelectItem);
}

void MyDioramaSlotPopup::ShowRows() {
  // Two rows give a list exactly two rows high; ten give 3.3.
  const float rowsInView = std::min<float>(dataList.size(), MostRowsInView);
  UiRect::Of(*slotList->scrollRect).SetSizeDelta({0, rowsInView * (MyDioramaSlotItem::Height + Theme::Gap)});
  // The rows are about to be filled again, so a selection kept from before could point at the
  // wrong one.
  selectedItem = nullptr;
  slotList->ShowList(dataList);
  // The old routine walks a copy of the former rows, so it is replaced rather than left to run
  // beside the new one.
  takingPictures.Stop();
  takingPictures = Start(TakeMissingPictures());
}

void MyDioramaSlotPopup::OnClickListItem(MyDioramaSlotItem& item) {
  if (item.Data.isLocked) {
    PopupManager::Instance()->ConfirmUnlockMyDioramSlot({this, &MyDioramaSlotPopup::BuySlot});
  } else if (selectedItem != &item) {
    if (selectedItem) selectedItem->Select(false);
    selectedItem = item;
    item.Select(true);
    slotList->CenterToItem(item);
    confirmButton->SetInteractable(true);
  } else if (includeUnlockButton) {
    // A second tap on the selected row. Without the unlock row it does nothing, and the confirm
    // button decides.
    OnSelectItem();
  }
}

void MyDioramaSlotPopup::OnSelectItem() {
  if (!selectedItem) return;
  onSelect(selectedItem->Data.index);
  Close();
}

void MyDioramaSlotPopup::BuySlot() {
  const auto onError = [](const std::string& error) { PopupManager::Instance()->AlertBuyFail(error); };
  PlayData::UnlockMyDioramaSlot({this, &MyDioramaSlotPopup::OnSlotBought}, {this, onError});
}

void MyDioramaSlotPopup::OnSlotBought(int index) {
  PlayData::AutoSave();
  // The last row is the locked one that was tapped. If slot 2 is bought, row 2 opens and a new
  // locked row 3 follows.
  dataList.back().isLocked = false;
  dataList.push_back({.index = index + 1});
  ShowRows();
  slotList->SnapToBottom();
}

Routine MyDioramaSlotPopup::TakeMissingPictures() {
  // Walks a copy, because a purchase can change dataList while the routine waits.
  for (const MyDioramaSlotData& row : std::vector(dataList)) {
    if (row.isLocked || !SlotPictures::IsMissing(row.index)) continue;
    co_await NextFrame();
    // Taking a picture moves the camera, and would stop it on its way.
    co_await Until([] { return !CameraController::Instance()->IsFocusing(); });
    SlotPictures::Ensure(row.index);
    const auto isRow = [&row](const MyDioramaSlotItem& cell) { return cell.Data.index == row.index; };
    // Looked up after the waits, as the list may have no cell for this row by then.
    if (MyDioramaSlotItem* cell = slotList->FindItem(isRow)) cell->ShowThumbnail();
  }
}

}  // namespace kestrapine
