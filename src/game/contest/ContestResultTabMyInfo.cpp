/*
 * Builds and fills the banner with the player's result in the previous contest. Build lays out the
 * title and a card whose thumbnail covers a trophy picture, and InitUI then prepares the thumbnail
 * and hides the banner until UpdateUI has a schedule. UpdateUI shows the entry's thumbnail, title
 * and counters if there was an entry, and otherwise lets the trophy and a notice stand in their
 * place.
 */
#include "game/contest/ContestResultTabMyInfo.h"

#include "game/contest/ContestEntryThumbnail.h"
#include "game/contest/ContestLook.h"
#include "game/contest/ContestRankIconUI.h"
#include "game/contest/EntryPictures.h"
#include "game/online/DBManager.h"
#include "game/text/Locale.h"
#include "game/text/Numbers.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float Padding = 22;
constexpr float PictureSize = 208;

}  // namespace

ContestResultTabMyInfo& ContestResultTabMyInfo::Build(Node& page) {
  Node& banner =
      Widgets::AddPlate(page, "myInfo", Place::Height(0).FitHeight(), Theme::Peach, Theme::SheetRadius)
          .GetNode();
  Widgets::MakeColumn(banner, Insets::All(Padding), 12);
  auto& view = banner.Add<ContestResultTabMyInfo>();
  view.contestTitleText =
      Widgets::AddLabel(banner, "contestTitleText", Place::Height(108), "", Theme::Title.OneLine());

  // The card is 208 + 2 * 22 = 252 high, so that the picture fits exactly between its paddings.
  Node& card = Widgets::AddCard(banner, "ownEntry", Place::Height(PictureSize + 2 * Padding));
  Widgets::MakeRow(card, Insets::All(Padding), 28);
  const Place picture = Place::Sized(PictureSize, PictureSize);
  Node& vacancy = Widgets::AddPicture(card, "trophy", picture, ContestLook::TrophyPicture).GetNode();
  // Built as a child of the trophy at the same size, so hiding the thumbnail uncovers the trophy.
  view.thumbnail = ContestEntryThumbnail::Build(vacancy, "thumbnailButton", picture);
  view.thumbnailButton = Widgets::MakeButton(view.thumbnail->GetNode());

  Node& texts = Widgets::AddColumn(card, "texts", Place::Flexible(), 8, Align::Left);
  view.titleText = Widgets::AddLabel(texts, "titleText", Place::Height(0).FitHeight(120), "",
                                     Theme::Body.Aligned(Align::Left).ShrinkingTo(0.85f).WithEllipsis());
  view.counters = Widgets::AddRow(texts, "counters", Place::Height(56), 32, Align::Left);
  view.likesText = ContestLook::AddCounter(*view.counters, "likes", ContestLook::HeartGlyph, Theme::Coral);
  view.commentsText =
      ContestLook::AddCounter(*view.counters, "comments", ContestLook::CommentGlyph, Theme::Teal);
  view.rankIcons = ContestRankIconUI::Build(card, Place::Sized(170, 170));
  return view;
}

void ContestResultTabMyInfo::InitUI() {
  thumbnail->Init();
  GetNode().SetActive(false);
}

void ContestResultTabMyInfo::UpdateUI(const ContestInfoData& info) {
  GetNode().SetActive(true);
  contestTitleText->SetText(Locale::Get("ui.contest.title.result", info.LastContest()));
  thumbnail->GetNode().SetActive(info.HasLastSubmitted());
  counters->SetActive(info.HasLastSubmitted());
  rankIcons->ShowRank(info.lastEntryInfo.rank);
  // The counters are already hidden here, so the numbers of an earlier entry may stay in their
  // labels unseen.
  if (!info.HasLastSubmitted()) return titleText->SetText(Locale::Get("ui.noContestDioramas"));

  // The picture's name is put together from language, contest and entry key, the same parts that
  // name it on upload.
  thumbnail->LoadThumbnail(EntryPictures::NameOf(DBManager::Lang(), info.LastContest(), info.lastEntryKey));
  titleText->SetText(info.lastEntryInfo.Title());
  likesText->SetText(Numbers::NumberFormat(info.lastEntryInfo.likes));
  commentsText->SetText(Numbers::NumberFormat(info.lastEntryInfo.comments));
}

}  // namespace kestrapine
