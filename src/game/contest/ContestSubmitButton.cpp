/*
 * Builds the running contest's banner and switches it between two states, with and without an
 * entry. BuildHeading makes the title and the countdown, which UpdateContestInfo fills from the
 * schedule. BuildOwnEntry stacks the entry's picture over a placeholder, and two button faces in
 * one node, and UpdateSubmitInfo then chooses what is seen of them. The clicks are left to the
 * owner, which connects to the two public buttons.
 */
#include "game/contest/ContestSubmitButton.h"

#include "game/contest/ContestEntryThumbnail.h"
#include "game/contest/ContestLook.h"
#include "game/contest/RemainTimer.h"
#include "game/online/ContestInfoData.h"
#include "game/player/ImageUtility.h"
#include "game/text/Locale.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float BannerHeight = 520;
constexpr float EntryHeight = 252;
constexpr float Padding = 22;
// 252 - 2 * 22 = 208, which leaves the picture the same margin above and below in the card.
constexpr float PictureSize = EntryHeight - 2 * Padding;
constexpr Insets BesideTrophy{.left = 262, .right = Theme::Margin};
// The texts start at 208 + 22 + 28 = 258, which is 28 beyond the picture's right edge.
constexpr Insets BesidePicture{.left = PictureSize + Padding + 28, .right = 28};

}  // namespace

ContestSubmitButton& ContestSubmitButton::Build(Node& page) {
  Node& banner =
      Widgets::AddPlate(page, "banner", Place::Height(BannerHeight), Theme::Lilac, Theme::SheetRadius)
          .GetNode();
  auto& view = banner.Add<ContestSubmitButton>();
  view.BuildHeading(banner);
  view.BuildOwnEntry(banner);
  return view;
}

void ContestSubmitButton::BuildHeading(Node& banner) {
  Widgets::AddPicture(banner, "trophy", Place::At(Align::TopLeft, {210, 210}, {32, 20}),
                      ContestLook::TrophyPicture);
  titleText = Widgets::AddLabel(banner, "titleText", Place::Top(96, 36).Inset(BesideTrophy), "",
                                Theme::Display.Sized(66).Aligned(Align::Left).OneLine());

  Node& clock = Widgets::AddRow(banner, "clock", Place::Top(60, 138).Inset(BesideTrophy), 12, Align::Left);
  Widgets::AddIcon(clock, "icon", Place::Sized(48, 48), "schedule", Theme::Violet);
  remainTimer = clock.Add<RemainTimer>();
  remainTimer->remainTimeText = Widgets::AddLabel(clock, "remainTimeText", Place::Flexible(), "",
                                                  Theme::Body.Aligned(Align::Left).OneLine());
}

void ContestSubmitButton::BuildOwnEntry(Node& banner) {
  Node& card = Widgets::AddCard(banner, "ownEntry", Place::Bottom(EntryHeight, Padding).InsetX(Padding));
  const Place picture = Place::At(Align::Left, Vec2(PictureSize), {Padding, 0});
  Node& vacancy = Widgets::AddPlate(card, "vacancy", picture, Theme::Biscuit, Theme::PictureRadius).GetNode();
  Widgets::AddIcon(vacancy, "icon", Place::Fill(52), "cottage", Theme::Gold);
  // Added after the placeholder at the same place, so it covers the cottage while active and
  // uncovers it when hidden.
  icon = ContestEntryThumbnail::Build(card, "submittedEntryButton", picture);
  submittedEntryButton = Widgets::MakeButton(icon->GetNode());

  submitTitleText = Widgets::AddLabel(card, "submitTitleText", Place::Top(76, Padding).Inset(BesidePicture),
                                      "", ContestLook::PlayerLine(Theme::Body));
  // In a card 252 high the title ends at 22 + 76 = 98 and the button starts at 252 - 32 - 108 =
  // 112, so the two do not touch.
  Node& node = Widgets::AddArea(card, "submitButton", Place::Bottom(108, 32).Inset(BesidePicture));
  // Both faces fill one node, so a single click signal serves submitting and withdrawing, and the
  // receiver tells them apart by its own data.
  submitStatus = {Widgets::AddButtonFace(node, "submit", Place::Fill(), "ui.contest.submit",
                                         ButtonKind::Primary, "upload"),
                  Widgets::AddButtonFace(node, "withdraw", Place::Fill(), "ui.contest.withdraw",
                                         ButtonKind::Secondary, "undo")};
  button = Widgets::MakeButton(node);
}

void ContestSubmitButton::UpdateContestInfo(const ContestInfoData& info) {
  titleText->SetText(Locale::Get("ui.contest.title.next", info.CurrentContest()));
  remainTimer->SetTimer(info.submitAt);
}

void ContestSubmitButton::UpdateSubmitInfo(bool hasSubmitted, const std::string& title) {
  icon->GetNode().SetActive(hasSubmitted);
  // The picture is read from the device's copy, which the caller must have written before this
  // call.
  if (hasSubmitted) icon->SetIcon(ImageUtility::LoadTexture2D(SubmitImageName));
  submitTitleText->SetText(hasSubmitted ? ShownEntryTitle(title) : Locale::Get("ui.contest.no_entry"));
  submitStatus[0]->SetActive(!hasSubmitted);
  submitStatus[1]->SetActive(hasSubmitted);
}

}  // namespace kestrapine
