/*
 * Builds and fills one row of the slot chooser. Build makes the template with its picture, title,
 * star, lock and selection outline; OnInit then sets up a row's picture and clears its selection,
 * and UpdateUI fills the rest from Data. The popup calls Select as the player taps, and
 * ShowThumbnail again once a missing picture has been taken.
 */
#include "game/diorama/MyDioramaSlotItem.h"

#include "game/audio/PlayClickFx.h"
#include "game/player/ImageUtility.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float Padding = 20;
// What the padding above and below leaves of the row: 248 - 2 * 20 = 208.
constexpr float PictureSide = MyDioramaSlotItem::Height - 2 * Padding;
constexpr float MarkSide = 60;

}  // namespace

void MyDioramaSlotItem::Build(Node& list) {
  Node& card = Widgets::AddCard(list, "item", Place::Height(Height));
  Widgets::MakeButton(card);
  // Relies on MakeButton having added the click effect, so it must follow that call.
  card.Get<PlayClickFx>()->showAnimation = false;
  Widgets::MakeRow(card, {Padding, Padding, Theme::Margin, Padding});
  auto& cell = card.Add<MyDioramaSlotItem>();

  Node& frame =
      Widgets::AddPlate(card, "picture", Place::Width(PictureSide), Theme::Sand, Theme::PictureRadius)
          .GetNode();
  Widgets::AddIcon(frame, "placeholder", Place::Fill(48), "landscape", Theme::White);
  // Added after the placeholder in the same frame, so it covers the icon when it is active.
  cell.thumbnailIcon = Widgets::AddPicture(frame, "thumbnailIcon", Place::Fill());
  cell.thumbnailIcon->corners = Theme::PictureRadius;

  cell.titleText = Widgets::AddLabel(card, "titleText", Place::Flexible(), "",
                                     Theme::Body.Aligned(Align::Left).WithEllipsis());
  cell.mainDioramaIcon =
      Widgets::AddIcon(card, "mainDioramaIcon", Place::Width(MarkSide), "star", Theme::Gold).GetNode();
  cell.lockIcon = Widgets::AddIcon(card, "lockIcon", Place::Width(MarkSide), "lock", Theme::Muted).GetNode();

  // Kept outside the row's layout, so it frames the whole card without taking width from the
  // title.
  Image& outline = Widgets::AddPlate(card, "selectedIcon", Place::Fill().OutsideLayout(), Theme::Teal);
  outline.outline = 8;
  cell.selectedIcon = outline.GetNode();
}

void MyDioramaSlotItem::UpdateUI() {
  titleText->SetText(Data.title.empty() ? Locale::Get("ui.popup.my_diorama.no_slot") : Data.title);
  // A locked row is never starred, whatever its index.
  mainDioramaIcon->SetActive(!Data.isLocked && Data.index == PlayData::CurrentMyDioramaIndex());
  lockIcon->SetActive(Data.isLocked);
}

void MyDioramaSlotItem::Select(bool selected) {
  selectedIcon->SetActive(selected);
}

void MyDioramaSlotItem::ShowThumbnail() {
  thumbnailIcon->texture =
      Data.isLocked ? nullptr : ImageUtility::LoadTexture2D(ImageUtility::SlotThumbnailName(Data.index));
  thumbnailIcon->GetNode().SetActive(thumbnailIcon->texture != nullptr);
}

void MyDioramaSlotItem::OnInit() {
  GetNode().name = fmt::format("slot{}", Data.index);
  ShowThumbnail();
  Select(false);
}

}  // namespace kestrapine
