/*
 * Builds the card of one comment and fills it from Data. Build only lays out empty widgets and
 * keeps references to them; OnInit then puts in the author's picture, name and level and the text.
 * The card grows with the comment up to a limit, and the remove button shows only on the player's
 * own comments.
 */
#include "game/contest/CommentListItem.h"

#include "game/contest/ContestLook.h"
#include "game/data/GameData.h"
#include "game/online/DBManager.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

/// Room for the longest comment in full-width letters, but not for one made of line breaks.
constexpr float MaxTextHeight = 380;

}  // namespace

void CommentListItem::Build(Node& column) {
  Node& card = Widgets::AddPlate(column, "item", Place::Height(0).FitHeight(), Theme::White).GetNode();
  // The side insets leave room for the picture and the button, which lie outside the layout: the
  // picture takes 20 + 76 = 96 of the 112 on the left, the button 12 + 84 = 96 of the 100 on the
  // right.
  Widgets::MakeColumn(card, {.left = 112, .top = 16, .right = 100, .bottom = 20}, 0);
  auto& item = card.Add<CommentListItem>();
  item.userIcon =
      Widgets::AddPicture(card, "userIcon", Place::At(Align::TopLeft, {76, 76}, {20, 22}).OutsideLayout());

  Node& byline = Widgets::AddRow(card, "byline", Place::Height(42), 16, Align::Left);
  item.nameText = Widgets::AddLabel(byline, "nameText", Place().FitWidth(500), "",
                                    ContestLook::PlayerLine(Theme::Caption));
  item.levelText = Widgets::AddLabel(byline, "levelText", Place().FitWidth(240), "",
                                     ContestLook::PlayerLine(Theme::Caption.Colored(Theme::Teal)));
  item.commentText =
      Widgets::AddLabel(card, "commentText", Place::Height(0).FitHeight(MaxTextHeight), "",
                        Theme::Small.Sized(34).Aligned(Align::Left).ShrinkingTo(0.85f).WithEllipsis());

  const Place corner = Place::At(Align::TopRight, {84, 84}, {12, 18}).OutsideLayout();
  item.button =
      Widgets::AddIconButton(card, "removeButton", corner, "delete_outline", Theme::Muted, Color::Clear());
}

void CommentListItem::OnInit() {
  userIcon->texture = GameData::GetProfileIcon(Data.userIcon);
  nameText->SetText(Data.name);
  levelText->SetText(ContestLook::LevelText(Data.userLevel));
  commentText->SetText(Data.comment);
  // Set in both cases, so the button is right even if the item is filled again with another
  // comment.
  button->GetNode().SetActive(Data.userID == DBManager::UserID());
}

}  // namespace kestrapine
