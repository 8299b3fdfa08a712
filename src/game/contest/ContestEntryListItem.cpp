/*
 * Lays out an entry's card once and refills it from Data, setting each changing part every time so
 * that nothing of an earlier row stays on a card that is used again.
 */
#include "game/contest/ContestEntryListItem.h"

#include "game/contest/ContestEntryThumbnail.h"
#include "game/contest/ContestLook.h"
#include "game/contest/ContestRankIconUI.h"
#include "game/contest/EntryPictures.h"
#include "game/data/GameData.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float Frame = 18;
// Both lines of text fit under the picture: the byline takes 22 to 74 from the bottom edge, the
// title 80 to 140.
constexpr float CaptionHeight = 150;
constexpr float TextMargin = 28;

}  // namespace

void ContestEntryListItem::Build(Node& grid) {
  Node& card = Widgets::AddCard(grid, "item", Place());
  auto& item = card.Add<ContestEntryListItem>();
  item.button = Widgets::MakeButton(card);
  item.thumbnail =
      ContestEntryThumbnail::Build(card, "thumbnail", Place::Fill({Frame, Frame, Frame, CaptionHeight}));
  item.rankIcons = ContestRankIconUI::Build(card, Place::At(Align::TopLeft, {132, 132}, {12, 12}));
  item.titleText = Widgets::AddLabel(card, "titleText", Place::Bottom(60, 80).InsetX(TextMargin), "",
                                     ContestLook::PlayerLine(Theme::Body));

  Node& byline = Widgets::AddRow(card, "byline", Place::Bottom(52, 22).InsetX(TextMargin), 12);
  item.userIcon = Widgets::AddPicture(byline, "userIcon", Place::Sized(52, 52));
  item.nicknameText = Widgets::AddLabel(byline, "nicknameText", Place::Flexible(), "",
                                        ContestLook::PlayerLine(Theme::Caption));
  item.likesText = ContestLook::AddCounter(byline, "heartIcon", ContestLook::HeartGlyph, Theme::Coral);
  item.heartIcon = item.likesText->GetNode().Parent();
}

void ContestEntryListItem::UpdateUI() {
  // The colors repeat along the list: with five pastels, index 7 gets the one at 2.
  thumbnail->SetBackColor(Theme::Pastels[Data.index % Theme::Pastels.size()]);
  thumbnail->LoadThumbnail(EntryPictures::NameOf(Data.lang, Data.contestNo, Data.entryKey));
  titleText->SetText(Data.Title());
  nicknameText->SetText(Data.name);
  userIcon->texture = GameData::GetProfileIcon(Data.userIcon);

  // An unranked entry hides its count, and its heart shows only if the player has liked it. A
  // ranked one shows both.
  const bool isRanked = Data.rank > 0;
  rankIcons->ShowRank(Data.rank);
  heartIcon->SetActive(isRanked || Data.IslikedByMe);
  likesText->GetNode().SetActive(isRanked);
  likesText->SetText(std::to_string(Data.likes));
}

// Drops a download still under way, so that its picture does not turn up on a card that has left
// the list.
void ContestEntryListItem::OnDespawn() {
  thumbnail->Init();
}

}  // namespace kestrapine
