/*
 * Shows one contest entry over its diorama, with a heart to give, its comments, and arrows to the
 * neighbouring entries. Show and ShowNeighbour both end in UpdateUI, which keeps a copy of the
 * entry in `data` and raises `showing`. Likes and sign-ins captured `showing` when they began and
 * leave the view alone if it has changed, while requests for an entry hang on entryRequest and are
 * dropped with it. The takesVotes flag governs both the heart and the comment field; a refusal
 * from either side reaches OnVotingEnded, which closes both.
 */
#include "game/contest/ContestGalleryUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/StateAnimator.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/base/Narrow.h"
#include "game/capture/ScreenshotUI.h"
#include "game/capture/ShareButton.h"
#include "game/contest/ContestAlerts.h"
#include "game/contest/ContestComments.h"
#include "game/contest/ContestLook.h"
#include "game/contest/ContestRankIconUI.h"
#include "game/contest/ContestScreenshotUI.h"
#include "game/data/GameData.h"
#include "game/diorama/TouchCameraHandler.h"
#include "game/notices/NetworkTimeSynchronizer.h"
#include "game/online/DBManager.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "game/text/Numbers.h"
#include "game/ui/LoadingSpinner.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

/// Shares of the screen's height: the sheet's top edge, and the middle of what is left for the diorama.
constexpr float SheetShare = 0.38f;
// Lower than 0.69, which is halfway from the sheet to the top of the screen, because the top bar
// covers part of that space.
constexpr float StageMiddle = 0.64f;
constexpr float TopBarHeight = 176;
constexpr float HeartFillDuration = 0.1f;
/// Of the heart's pill once the contest has closed, which tells that it no longer takes taps.
constexpr float ClosedAlpha = 0.6f;

// The heart jumps to its larger size at once and springs back, dipping a little below its normal
// size before it settles.
Tween Beat(Node& heart) {
  heart.SetLocalScale(1.6f);
  return Tween::Scale(heart, Vec3(1), 0.45f).SetEase(Ease::OutBack);
}

// Gives 0 until the schedule is known. No entry then counts as one of an earlier contest, and no
// award is offered.
int RunningContest() {
  const auto& info = DBManager::Instance()->infoData;
  return info ? info->CurrentContest() : 0;
}

/// By the back end's clock where it has told it, since that is the one that closes the contest; else by the
/// device's, as the countdown tells it. The back end has the last word either way, and once it has refused a
/// heart or a comment as too late, the contest stays closed whatever the clocks say.
bool TakesVotes(int contestNo) {
  // All the conditions must hold. While contest 8 runs, an entry of 7 takes no votes, and one of 8
  // does until submitAt. Without a schedule none does.
  const DBManager& backEnd = *DBManager::Instance();
  const auto& info = backEnd.infoData;
  const auto now = NetworkTimeSynchronizer::GetCurrentTime().value_or(Time::WallClock());
  return info && contestNo == info->CurrentContest() && now < info->submitAt.LocalMoment() &&
         !backEnd.IsKnownClosed(contestNo);
}

/// What is shown stays as it is.
void IgnoreFailure(const Failure&) {}

void CenterPictureAt(float height) {
  if (const Ref<Camera> camera = Camera::Main()) camera->axisPoint = {0.5f, height};
}

}  // namespace

// The panel starts out inactive and is first shown by Show. Everything that hangs under "contents"
// belongs to the group given to the ScreenshotUI; the award's caption stands outside it.
ContestGalleryUI& ContestGalleryUI::Build(Node& panels, ContestLinks links) {
  Node& node = Widgets::AddArea(panels, "ContestGalleryUI");
  node.SetActive(false);
  auto& ui = node.Add<ContestGalleryUI>();
  ui.links = std::move(links);

  Node& contents = Widgets::AddArea(node, "contents");
  ui.screenshotDesc = ContestScreenshotUI::Build(node);
  // Built before the top bar, whose share button takes a reference to it.
  ui.screenshotUI = ScreenshotUI::Build(node, {UiGroup::Of(contents)});
  ui.BuildTopBar(contents);
  ui.BuildStage(contents);

  Node& sheet = Widgets::AddSheet(contents, "sheet", 0);
  UiRect::Of(sheet).SetPlace(Place::Share({0, 0}, {1, SheetShare}));
  Widgets::MakeColumn(sheet, Insets::Sides(Theme::Margin, 28), 20);
  ui.BuildByline(sheet);
  ui.comments = ContestComments::Build(sheet);
  ui.comments->onContestEnded.Connect(&ui, &ContestGalleryUI::OnVotingEnded);
  return ui;
}

void ContestGalleryUI::BuildTopBar(Node& contents) {
  Node& bar = Widgets::AddArea(contents, "topBar", Place::Top(TopBarHeight));
  Widgets::MakeRow(bar, {.left = Theme::Margin, .top = 12, .right = Theme::Margin}, 48);
  const Place round = Place::At(Align::Center, Theme::RoundButton);
  Widgets::AddIconButton(bar, "closeButton", round, "arrow_back")
      .onClick.Connect(this, &ContestGalleryUI::Close);
  Place middle = Place::Height(Theme::PillHeight);
  middle.flex = 1;
  contestNoText = Widgets::AddLabel(Widgets::AddPill(bar, "header", middle), "contestNoText",
                                    Place::Fill().InsetX(Theme::Margin), "", Theme::Body.OneLine());
  ShareButton::Build(bar, round, *screenshotUI);
}

void ContestGalleryUI::BuildStage(Node& contents) {
  Node& stage =
      Widgets::AddArea(contents, "stage", Place::Share({0, SheetShare}, {1, 1}).Inset({.top = TopBarHeight}));
  // Both arrows share one handler and differ only in the number of steps, -1 or 1.
  const auto addArrow = [&](const char* name, Align corner, const char* glyph, int steps) -> Node& {
    Button& arrow =
        Widgets::AddIconButton(stage, name, Place::At(corner, {108, 108}, {Theme::Margin, 32}), glyph);
    arrow.onClick.Connect(this, [this, steps] { ShowNeighbour(steps); });
    return arrow.GetNode();
  };
  leftButton = addArrow("leftButton", Align::BottomLeft, "chevron_left", -1);
  rightButton = addArrow("rightButton", Align::BottomRight, "chevron_right", 1);
  loadingSpinner = Widgets::AddPill(stage, "loadingSpinner", Place::Sized(150, 150));
  LoadingSpinner::Build(*loadingSpinner, 96, Theme::Teal);
}

void ContestGalleryUI::BuildByline(Node& sheet) {
  Node& row = Widgets::AddRow(sheet, "byline", Place::Height(116), 20);
  profileIcon = Widgets::AddPicture(row, "profileIcon", Place::Sized(104, 104));
  Node& texts = Widgets::AddColumn(row, "texts", Place::Flexible(), 0, Align::Left);
  titleText =
      Widgets::AddLabel(texts, "titleText", Place::Height(64), "", ContestLook::PlayerLine(Theme::Heading));
  Node& author = Widgets::AddRow(texts, "author", Place::Height(46), 16, Align::Left);
  nameText = Widgets::AddLabel(author, "nameText", Place().FitWidth(340), "",
                               ContestLook::PlayerLine(Theme::Small.Colored(Theme::Muted)));
  profileLevel = Widgets::AddLabel(author, "profileLevel", Place().FitWidth(130), "",
                                   ContestLook::PlayerLine(Theme::Small.Colored(Theme::Teal)));
  rankIcons = ContestRankIconUI::Build(row, Place::Sized(108, 108));
  BuildLikeButton(row);
}

void ContestGalleryUI::BuildLikeButton(Node& row) {
  Node& pill = Widgets::AddPill(row, "likeButton", Place::Sized(230, 108));
  Widgets::MakeRow(pill, Insets::Sides(20), 12);
  // The filled heart lies on the outlined one as its child, so the beat, which scales the outline,
  // moves both. The filling rises from UpdateLikeStatus.
  Node& heart =
      Widgets::AddIcon(pill, "heart", Place::Sized(64, 64), "favorite_border", Theme::Coral).GetNode();
  likeIcon = Widgets::AddIcon(heart, "likeIcon", Place::Fill(), ContestLook::HeartGlyph, Theme::Coral);
  likeIcon->fillAxis = Vertical;
  likeAnimator = heart.Add<StateAnimator>().AddState("beat", Beat);
  // Kept off until the player gives a heart, so that opening an entry does not make it beat.
  likeAnimator->SetEnabled(false);
  likesText =
      Widgets::AddLabel(pill, "likesText", Place().FitWidth(114), "", Theme::Body.OneLine().WithEllipsis());
  likeButton = Widgets::MakeButton(pill);
  // A liked entry's heart shines on, though it takes no more taps.
  likeButton->paledNode = nullptr;
  likeButton->onClick.Connect(this, &ContestGalleryUI::OnClickLikeButton);
}

void ContestGalleryUI::Show(const ContestEntryData& entry, const EntrySelection& selection) {
  entries = selection;
  // With a single entry there is no neighbour to go to, so both arrows are hidden.
  leftButton->SetActive(entries.entryKeys.size() > 1);
  rightButton->SetActive(entries.entryKeys.size() > 1);
  UpdateUI(entry);
  Show(true);
  // The flag is read and cleared in one go, so an award readies the screenshot once. This has to
  // follow UpdateUI, which connects the award's caption to the screenshot's signals.
  if (std::exchange(PlayData::IsAwarded, false)) screenshotUI->ReadyScreenshot();
}

void ContestGalleryUI::OnEnabled() {
  UIPanel::OnEnabled();
  CenterPictureAt(StageMiddle);
}

// Dropping entryRequest keeps a neighbour that arrives late from filling a closed panel. The scale
// is put back by hand because switching the animator off can stop the heart in the middle of a
// beat. The picture's center returns to the middle of the screen.
void ContestGalleryUI::OnDisabled() {
  UIPanel::OnDisabled();
  entryRequest.reset();
  likeAnimator->SetEnabled(false);
  likeAnimator->GetNode().SetLocalScale(1);
  CenterPictureAt(0.5f);
}

// Lifts the camera lock that UpdateUI sets with every entry.
void ContestGalleryUI::OnClose() {
  TouchCameraHandler::Instance()->LockUpdate(false);
  links.clearMyDiorama();
  links.showContests();
}

// The number is raised first, so that answers meant for the former entry are stale from here on. A
// reload of the same entry counts as a new one too.
void ContestGalleryUI::UpdateUI(const ContestEntryData& entry) {
  ++showing;
  data = entry;
  loadingSpinner->SetActive(false);
  // While contest 8 runs, an entry of 7 gets the "next" title and one of 8 the "in_review" title.
  const bool isResultContest = entry.contestNo < RunningContest();
  contestNoText->SetText(
      Locale::Get(isResultContest ? "ui.contest.title.next" : "ui.contest.title.in_review", entry.contestNo));
  titleText->SetText(entry.entryInfo.Title());
  nameText->SetText(entry.entryInfo.userName);
  profileIcon->texture = GameData::GetProfileIcon(entry.entryInfo.userIcon);
  profileLevel->SetText(ContestLook::LevelText(entry.entryInfo.userLevel));
  rankIcons->ShowRank(entry.entryInfo.rank);
  // Worked out before the two calls below, which both go by it.
  takesVotes = TakesVotes(entry.contestNo);
  UpdateLikeStatus();
  comments->Show(entry, takesVotes);
  InitAwardUI();
  TouchCameraHandler::Instance()->LockUpdate(true);
}

// The index moves at once, so a second quick tap goes on from there: two taps at 3 ask for 4 and
// then 5. The second request replaces the owner of the first, whose answer is then dropped.
void ContestGalleryUI::ShowNeighbour(int steps) {
  const int origin = entries.index;
  entries.Step(steps);
  // For an entry that is gone the index stays on it, so the next tap goes past it, and the entry
  // on show remains. The diorama is loaded only once the entry has arrived.
  const auto onEntry = [this](const std::optional<ContestEntryData>& entry) {
    loadingSpinner->SetActive(false);
    if (!entry) return ContestAlerts::EntryMissing(entries.Key());
    UpdateUI(*entry);
    links.loadMyDiorama(entry->dioramaData);
  };
  // Putting the index back lets the same arrow ask for the same entry again.
  const auto onFailure = [this, origin](const Failure& failure) {
    loadingSpinner->SetActive(false);
    entries.index = origin;
    ContestAlerts::RequestFailed(Cause::Of(failure, Cause::Asked::Contest));
  };
  loadingSpinner->SetActive(true);
  const Object* owner = &entryRequest.emplace();
  DBManager::Instance()->GetContestEntry(entries.ContestNo(), entries.Key(), {owner, onEntry},
                                         {owner, onFailure});
}

// The filling starts from empty each time, so an earlier one must be stopped first. A given heart
// takes no more taps but keeps its full strength; only an entry without voting is paled.
void ContestGalleryUI::UpdateLikeStatus() {
  Tween::KillAll(likeIcon.Get());
  likeIcon->fillAmount = 0;
  if (data.isLiked) likeIcon->FillTo(1, HeartFillDuration);
  likeButton->SetInteractable(takesVotes && !data.isLiked);
  UiGroup::Of(likeButton->GetNode()).alpha = takesVotes ? 1 : ClosedAlpha;
  likesText->SetText(Numbers::NumberFormat(data.entryInfo.likes));
}

// Closes the heart and the field at once, without waiting for the requests that follow. If those
// fail, the entry stays on show with voting closed.
void ContestGalleryUI::OnVotingEnded(const Cause& why) {
  takesVotes = false;
  UpdateLikeStatus();
  comments->StopTakingComments(why);
  // Shown again as it was ranked, by a schedule that knows of the close, as the next entries will be.
  const auto onEntry = [this](const std::optional<ContestEntryData>& entry) {
    if (entry) UpdateUI(*entry);
  };
  // The schedule is fetched before the entry because UpdateUI reads it for the title and for
  // takesVotes. If the player has gone on to another entry by then, the second request is not
  // made.
  const auto onSchedule = [this, onEntry, shown = showing](const ContestInfoData&) {
    if (shown != showing) return;
    const Object* owner = &entryRequest.emplace();
    DBManager::Instance()->GetContestEntry(data.contestNo, data.key, {owner, onEntry},
                                           {owner, IgnoreFailure});
  };
  DBManager::Instance()->GetContestInfo({this, onSchedule}, {this, IgnoreFailure});
}

// The heart is given only if the entry the player tapped is still on show after the sign-in, so
// that it does not go to another one.
void ContestGalleryUI::OnClickLikeButton() {
  const auto onSignIn = [this, shown = showing](bool success, const Cause& cause) {
    if (!success) return ContestAlerts::SignInFailed(cause);
    if (shown == showing) Like();
  };
  DBManager::Instance()->SignIn({this, onSignIn});
}

void ContestGalleryUI::Like() {
  Log::Info("Like: likeButton.interactable: {}", likeButton->IsInteractable() ? "True" : "False");
  // Checked again because the sign-in took time: a second tap may have been answered meanwhile, or
  // voting may have ended.
  if (data.isLiked || !takesVotes) return;
  SetLiked(true);
  likeAnimator->SetEnabled(true);
  likeAnimator->Restart();

  // Captures nothing of the view, so the heart counts for the player even when another entry is on
  // show by then.
  const auto onLiked = [] { PlayData::IncreaseStats(Statistics::ContestGiveLikes, 1); };
  // A timeout does not tell whether the heart was counted, so it is looked up before anything is
  // undone. Other failures take the heart back, and only then is voting closed if the cause calls
  // for it.
  const auto onFailure = [this, onLiked, shown = showing](const Failure& failure) {
    const Cause cause = Cause::Of(failure, Cause::Asked::Vote);
    if (cause == Cause::Kind::TimedOut) return AfterUnansweredLike(cause, onLiked, shown);
    ContestAlerts::RequestFailed(cause);
    if (shown == showing) SetLiked(false);
    // A closed contest closes every entry of it; a withdrawn one only itself.
    if (cause == Cause::Kind::ContestClosed || (cause.EndsVoting() && shown == showing)) OnVotingEnded(cause);
  };
  DBManager::Instance()->Like(data.contestNo, data.key, {this, onLiked}, {this, onFailure});
}

void ContestGalleryUI::AfterUnansweredLike(const Cause& cause, const std::function<void()>& onLiked,
                                           int shown) {
  // The back end may have counted it though its answer did not arrive; the heart shows what it holds.
  const auto onLike = [this, cause, onLiked, shown](bool isLiked, int likes) {
    isLiked ? onLiked() : ContestAlerts::RequestFailed(cause);
    if (shown != showing) return;
    // Both values are taken over as they are, since others may have given hearts too. If the tap
    // turned 12 into 13 and the answer is true with 15, the heart stays filled and 15 is shown.
    data.isLiked = isLiked;
    data.entryInfo.likes = likes;
    UpdateLikeStatus();
  };
  // If the lookup fails too, the heart is taken back and the alert names the first cause.
  const auto onFailure = [this, cause, shown](const Failure&) {
    ContestAlerts::RequestFailed(cause);
    if (shown == showing) SetLiked(false);
  };
  DBManager::Instance()->GetLike(data.contestNo, data.key, {this, onLike}, {this, onFailure});
}

// Changes the count along with the heart, so a refused one undoes itself: 12 becomes 13 on the tap
// and 12 again on failure. To be called only when the state really changes, as it does not compare
// with the old one.
void ContestGalleryUI::SetLiked(bool isLiked) {
  data.isLiked = isLiked;
  data.entryInfo.likes = SaturatingSum(data.entryInfo.likes, isLiked ? 1 : -1);
  UpdateLikeStatus();
}

// The one screenshotUI serves all entries, so the handlers of the former entry are cleared before
// any early return. Otherwise its award would be captioned on this entry's screenshot.
void ContestGalleryUI::InitAwardUI() {
  screenshotDesc->Show(false);
  screenshotUI->onReady.Clear();
  screenshotUI->onUnready.Clear();
  // Only the player's own entry in the contest just before the running one goes further: with 8
  // running, one of 7.
  if (data.entryInfo.userID != DBManager::UserID() || data.contestNo != RunningContest() - 1) return;

  const DBManager::Rows& awards = DBManager::Instance()->awardEntries;
  const auto award = std::ranges::find(awards, data.key, &ContestRankData::entryKey);
  // The entry also has to be among the awards and have a medal. The caption is filled now but
  // stays hidden until the screenshot is ready.
  if (award == awards.end() || !award->HasMedal()) return;
  screenshotDesc->UpdateUI(award->contestNo, award->rank, award->likes);
  screenshotUI->onReady.Connect(this, [this] { screenshotDesc->Show(true); });
  screenshotUI->onUnready.Connect(this, [this] { screenshotDesc->Show(false); });
}

}  // namespace kestrapine
