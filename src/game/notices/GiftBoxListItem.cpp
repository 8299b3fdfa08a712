/*
 * Lays out one gift's card and fills it. Build makes the card once and keeps references to its
 * picture and label, and UpdateUI later writes the title and icon of Data into them.
 */
#include "game/notices/GiftBoxListItem.h"

#include "game/ui/Widgets.h"

namespace kestrapine {

void GiftBoxListItem::Build(Node& column) {
  Node& card = Widgets::AddCard(column, "item", Place::Height(180));
  Widgets::MakeRow(card, Insets::All(20), 20);
  auto& item = card.Add<GiftBoxListItem>();
  item.icon = Widgets::AddPicture(card, "icon", Place::Sized(132, 132));
  item.nameText =
      Widgets::AddLabel(card, "nameText", Place::Flexible(), "",
                        Theme::Body.Sized(36).Aligned(Align::Left).ShrinkingTo(0.8f).WithEllipsis());
  // This is only the face of a button: the tap target is the whole card, through MakeButton below.
  Widgets::AddButtonFace(card, "receive", Place::Sized(250, Theme::TouchTarget), "ui.gift.receive",
                         ButtonKind::Teal);
  item.button = Widgets::MakeButton(card);
}

void GiftBoxListItem::UpdateUI() {
  nameText->SetText(Data.Title());
  icon->texture = Data.Icon();
}

}  // namespace kestrapine
