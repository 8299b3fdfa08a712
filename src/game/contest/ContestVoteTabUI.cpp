/*
 * Runs the voting page: a banner for the player's own entry, a toolbar, and a random page of
 * entries. UpdateUI stores the schedule in infoData, which the later steps read, finishes an entry
 * whose picture is still unsent, and loads the list. The list takes two requests, first the count
 * and then the rows, both owned by pageRequest. The submit button signs in, then withdraws the
 * entry if infoData holds one, or lets the player choose a slot to submit. OnSubmitted and
 * OnWithdrawn change infoData before they redraw the banner and the list.
 */
#include "game/contest/ContestVoteTabUI.h"

#include <algorithm>

#include "engine/core/DeviceFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/StateAnimator.h"
#include "game/base/PrefsHelper.h"
#include "game/base/PrefsKeys.h"
#include "game/contest/ContestAlerts.h"
#include "game/contest/ContestEntryListUI.h"
#include "game/contest/ContestLook.h"
#include "game/contest/ContestPopups.h"
#include "game/contest/ContestSubmitButton.h"
#include "game/contest/EntryPictures.h"
#include "game/data/GameData.h"
#include "game/diorama/MyDioramaSlotPopup.h"
#include "game/diorama/SlotPictures.h"
#include "game/online/DBManager.h"
#include "game/player/ImageUtility.h"
#include "game/player/PlayData.h"
#include "game/services/AnalyticsManager.h"
#include "game/text/Locale.h"
#include "game/ui/PopupManager.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float ToastDuration = 1.5f;
constexpr const char* BuildFirstKey = "ui.tutorial.contest03";
constexpr const char* SubmitRewardID = "contestRankReward_submit";
constexpr Vec2 ToolSize{100, 100};

// As progress goes from 0 to 1 the ring grows to 1.45 times its size and fades out; at 0.5 it has
// scale 1.225 and alpha 0.5.
Tween Ripple(Node& ring) {
  Image& image = *ring.Get<Image>();
  const auto spread = [&ring, &image](float progress) {
    ring.SetLocalScale(1 + 0.45f * progress);
    image.SetAlpha(1 - progress);
  };
  return Tween::Run(&ring, 1.1f, spread).SetLoops(Tween::Forever);
}

void AskToBuildFirst() {
  PopupManager::Instance()->ShowMessage(Locale::Get(BuildFirstKey), ToastDuration);
}

void AlertNotSubmitted(const std::string& message) {
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.contest.submit_failed.title"), message);
}

ContestEntryData MakeEntry(int contestNo, const MyDioramaData& diorama) {
  return {.contestNo = contestNo,
          .entryInfo = {.userID = DBManager::UserID(),
                        .userName = PlayData::UserName(),
                        .userIcon = PlayData::UserIcon.Get(),
                        .userLevel = PlayData::CurrentLevel(),
                        .title = diorama.title.value_or("")},
          .dioramaData = diorama};
}

std::string PictureOf(int contestNo, const std::string& entryKey) {
  return EntryPictures::NameOf(DBManager::Lang(), contestNo, entryKey);
}

/// Whether the player's entry was sent from this device, and has yet to be given its picture.
bool HasIncompleteEntry(const ContestInfoData& info) {
  return info.HasSubmitted() &&
         EntryPictures::IsUnsent(PictureOf(info.CurrentContest(), info.submitEntryKey));
}

void GrantSubmitRewardOnce(int contestNo) {
  const RewardBoxData* reward = RewardBoxData::Get(SubmitRewardID);
  // The reward is looked up first, so that a missing one ends here without CheckSubmitReward being
  // asked.
  if (!reward || !PlayData::CheckSubmitReward(contestNo)) return;
  PlayData::AddReward(*reward, "contest_submit");
  // Saved before the popup opens, so the reward does not hang on the player closing it.
  PlayData::SaveData();
  DBManager::Instance()->LogEvent(LogEvent::ContestReward, {reward->ID});
  PopupManager::Instance()->ShowRewards(*reward);
}

}  // namespace

ContestVoteTabUI& ContestVoteTabUI::Build(Node& pages) {
  Node& page = ContestLook::AddPage(pages, "voteTabUI");
  auto& tab = page.Add<ContestVoteTabUI>();
  tab.submitButton = ContestSubmitButton::Build(page);
  tab.submitButton->button->onClick.Connect(&tab, &ContestVoteTabUI::OnClickSubmitButton);
  tab.submitButton->submittedEntryButton->onClick.Connect(&tab, &ContestVoteTabUI::OnClickMyEntry);
  tab.BuildToolbar(page);
  tab.listUI = ContestEntryListUI::Build(page, "ui.contest.no_entries");
  tab.listUI->onClickItem.Connect(&tab, [&tab](ContestEntryListItem& item) {
    tab.onClickEntry.Emit(tab.listUI->SelectionAt(item.Data));
  });
  return tab;
}

void ContestVoteTabUI::BuildToolbar(Node& page) {
  toolbar = Widgets::AddArea(page, "toolbar", Place::Height(116));
  Widgets::MakeRow(*toolbar, Insets::Sides(12));
  Widgets::AddText(*toolbar, "heading", Place::Flexible(), "ui.contest.entries",
                   Theme::Heading.Aligned(Align::Left).OneLine());

  const Place tool = Place::At(Align::Center, ToolSize);
  Widgets::AddIconButton(*toolbar, "shuffleButton", tool, "shuffle")
      .onClick.Connect(this, &ContestVoteTabUI::UpdateList);
  Widgets::AddIconButton(*toolbar, "rewardButton", tool, Theme::GemGlyph, Theme::Violet)
      .onClick.Connect(this, [] { PopupManager::Instance()->OpenPopup(ContestPopups::Rewards); });
  Button& guide = Widgets::AddIconButton(*toolbar, "guideButton", tool, "help_outline");
  guide.onClick.Connect(this, &ContestVoteTabUI::OpenGuidePopup);

  Image& ring = Widgets::AddPlate(guide.GetNode(), "guideHiglighter", tool, Theme::Coral, Corners::Round);
  ring.outline = 8;
  guideHiglighter = ring.GetNode();
  guideHiglighter->Add<StateAnimator>().AddState("ripple", Ripple);
  guideHiglighter->SetActive(false);
}

void ContestVoteTabUI::InitUI() {
  // Ends the wait for a count or a page, so a late answer cannot fill the list while the schedule
  // loads.
  pageRequest.reset();
  submitButton->GetNode().SetActive(false);
  toolbar->SetActive(false);
  listUI->ShowLoading();
}

void ContestVoteTabUI::UpdateUI(const ContestInfoData& info) {
  infoData = info;
  // Comes before UpdateSubmitInfo, which loads the banner's picture from the copy that
  // CompleteEntry renews.
  if (HasIncompleteEntry(info)) CompleteEntry();
  // A picture from the previous contest is still sent, but earns no reward and leaves the banner's
  // copy alone.
  if (info.HasLastSubmitted())
    EntryPictures::UploadIfUnsent(PictureOf(info.LastContest(), info.lastEntryKey));
  submitButton->GetNode().SetActive(true);
  toolbar->SetActive(true);
  submitButton->UpdateContestInfo(info);
  submitButton->UpdateSubmitInfo(info.HasSubmitted(), info.submitEntryInfo.title);
  UpdateList();
}

void ContestVoteTabUI::UpdateList() {
  listUI->ShowLoading();
  // A new owner drops whatever an earlier call still waits for, so quick shuffles end with the
  // newest page.
  const Object* owner = &pageRequest.emplace();
  DBManager::Instance()->GetEntryCount(infoData.CurrentContest(),
                                       {owner, [this](int count) { LoadPage(count); }},
                                       listUI->FailureHandler(*owner));
}

void ContestVoteTabUI::LoadPage(int entryCount) {
  const int countPerPage = GameData::Instance().ContestEntriesPerPage;
  // The last start that still fills a page: 130 entries at 50 a page give 80, and 30 entries give
  // 0, so a short list starts at its beginning.
  const int max = std::max(entryCount - countPerPage, 0);
  const int startIndex = Random::Range(0, max + 1);
  Log::Info("entryCount: {}, max: {}, startIndex: {}", entryCount, max, startIndex);
  // LoadPage needs the owner that UpdateList made, since the optional must hold a value here.
  // Sharing it lets one reset cancel both steps.
  const Object* owner = &*pageRequest;
  DBManager::Instance()->GetEntries(infoData.CurrentContest(), startIndex, countPerPage,
                                    {owner, [this](const DBManager::Rows& rows) { listUI->ShowList(rows); }},
                                    listUI->FailureHandler(*owner));
}

void ContestVoteTabUI::ShowTutorialGuide() {
  // The tutorial stays due until OpenGuidePopup stores the key, so it returns on later calls if
  // the player ignores the ring.
  const bool isDue = !PrefsHelper::Is(PrefsKeys::TUTORIAL_CONTEST, true);
  guideHiglighter->SetActive(isDue);
  if (!isDue) return;
  PopupManager::Instance()->ShowMessages({"ui.tutorial.contest01", "ui.tutorial.contest02", BuildFirstKey},
                                         ToastDuration, GetNode(),
                                         {toolbar, Ref<Node>(submitButton->GetNode())});
}

void ContestVoteTabUI::OpenGuidePopup() {
  PopupManager::Instance()->OpenPopup(ContestPopups::Guide);
  // Without the ring the tutorial is either done or not yet shown, and opening the guide then must
  // not mark it as done.
  if (!guideHiglighter->IsActive()) return;
  PrefsHelper::Set(PrefsKeys::TUTORIAL_CONTEST, true);
  guideHiglighter->SetActive(false);
}

void ContestVoteTabUI::OnClickMyEntry() {
  onClickEntry.Emit({{infoData.CurrentContest()}, {infoData.submitEntryKey}});
}

void ContestVoteTabUI::OnClickSubmitButton() {
  if (!PlayData::HasMyDiorama(0)) return AskToBuildFirst();
  // Covers the sign-in; OnSignedIn takes it down first, whether or not the sign-in worked.
  PopupManager::Instance()->ShowWaitingPopup();
  DBManager::Instance()->SignIn({this, &ContestVoteTabUI::OnSignedIn});
}

void ContestVoteTabUI::OnSignedIn(bool success, const Cause& cause) {
  PopupManager::Instance()->HideWaitingPopup();
  if (!success) return ContestAlerts::SignInFailed(cause);
  // The one button does both jobs, and what infoData holds decides between them.
  if (infoData.HasSubmitted()) {
    CancelSubmit(infoData.CurrentContest(), infoData.submitEntryKey);
    AnalyticsManager::LogEvent("contest_cancel_submit");
    AnalyticsManager::LogEventCustom("c_contest_cancel_submit");
    return;
  }
  auto& chooser =
      dynamic_cast<MyDioramaSlotPopup&>(PopupManager::Instance()->OpenPopup(MyDioramaSlotPopup::Build));
  chooser.ShowList(false, {this, &ContestVoteTabUI::OnSlotChosen});
}

void ContestVoteTabUI::OnSlotChosen(int slotIndex) {
  // False means that nothing was sent, so the player gets the hint and no submission is logged.
  if (!Submit(slotIndex)) return AskToBuildFirst();
  AnalyticsManager::LogEvent("contest_submit", "contest_no", infoData.CurrentContest());
  AnalyticsManager::LogEventCustom("c_contest_submit", {{"contest_no", infoData.CurrentContest()}});
}

bool ContestVoteTabUI::Submit(int slotIndex) {
  Log::Info("SubmitMyDiorama() userID: {}", DBManager::UserID());
  const MyDioramaData& diorama = PlayData::GetMyDiorama(slotIndex);
  // Ensure must succeed before the copy below, which reads the slot's thumbnail.
  if (diorama.IsDefault() || !SlotPictures::Ensure(slotIndex)) return false;
  const std::optional<std::string> picture = ImageUtility::CopyImage(
      ImageUtility::SlotThumbnailName(slotIndex), ContestSubmitButton::SubmitImageName);
  if (!picture) return false;

  PopupManager::Instance()->ShowWaitingPopup();
  const ContestEntryData entry = MakeEntry(infoData.CurrentContest(), diorama);
  // Files the picture under the entry's key as unsent. Should the answer get lost, this mark lets
  // HasIncompleteEntry recognise the entry in the next schedule.
  const auto onKey = [contestNo = entry.contestNo, picture](const std::string& entryKey) {
    EntryPictures::KeepUnsent(PictureOf(contestNo, entryKey), *picture);
  };
  // The entry is captured by value, and its summary fills the banner without a further request.
  const auto onSubmitted = [this, entry](const std::string& entryKey) {
    PopupManager::Instance()->HideWaitingPopup();
    OnSubmitted(entryKey, entry.entryInfo);
  };
  // The waiting popup stays up, because ExplainRefusal asks for the schedule and hides it when
  // that request ends.
  const auto onFailure = [this, contestNo = entry.contestNo](const Failure& failure) {
    ExplainRefusal(contestNo, Cause::Of(failure, Cause::Asked::Contest));
  };
  DBManager::Instance()->SubmitMyDiorama(entry, {this, onSubmitted}, {this, onFailure}, {this, onKey});
  return true;
}

void ContestVoteTabUI::CompleteEntry() {
  const std::string picture = PictureOf(infoData.CurrentContest(), infoData.submitEntryKey);
  // A later try with another slot may have replaced the banner's copy.
  LogExceptions([&] { ImageUtility::CopyImage(picture, ContestSubmitButton::SubmitImageName); });
  EntryPictures::UploadIfUnsent(picture);
  GrantSubmitRewardOnce(infoData.CurrentContest());
}

void ContestVoteTabUI::OnSubmitted(const std::string& entryKey, const ContestEntryInfo& summary) {
  // The key has to be in place first, as CompleteEntry builds the picture's name from it.
  infoData.submitEntryKey = entryKey;
  infoData.submitEntryInfo = summary;
  CompleteEntry();
  // Two contest lengths after the start: with days at 7, the stored date lies 14 days after
  // startAt.
  PrefsHelper::Set(PrefsKeys::NEXT_CONTEST_DATE,
                   DeviceFormat::DateAndTime(infoData.startAt + std::chrono::days(2 * infoData.days)));
  submitButton->UpdateSubmitInfo(true, infoData.submitEntryInfo.title);
  UpdateList();
  PopupManager::Instance()->Alert(
      Locale::Get("ui.popup.contest.complete_submitted.title"),
      Locale::Get("ui.popup.contest.submitted.msg", infoData.submitEntryInfo.Title()));
}

/// The schedule tells a contest that has closed from an entry that arrived though its answer did not. Else
/// the player learns what refused it.
void ContestVoteTabUI::ExplainRefusal(int contestNo, const Cause& cause) {
  const std::string why = cause.Text();
  const auto onSchedule = [this, contestNo, why](const ContestInfoData& info) {
    PopupManager::Instance()->HideWaitingPopup();
    // If the entry was meant for contest 12 and the schedule now says 13, the deadline has passed.
    const bool isLate = info.CurrentContest() != contestNo;
    // The lost answer is made good here, with the key and summary from the schedule, as if it had
    // arrived.
    if (!isLate && HasIncompleteEntry(info)) return OnSubmitted(info.submitEntryKey, info.submitEntryInfo);
    // An entry from another device of the player's holds the key.
    const bool isEntered = !isLate && info.HasSubmitted();
    AlertNotSubmitted(isLate      ? Locale::Get("ui.popup.contest.submit_late.msg")
                      : isEntered ? Locale::Get("ui.popup.contest.already_entered.msg")
                                  : why);
    // infoData is left unchanged here, and the fresh schedule goes to the listeners of the signal.
    onScheduleChanged.Emit(info);
  };
  // If the schedule cannot be had either, the first refusal is still what the player reads.
  const auto onFailure = [why](const Failure&) {
    PopupManager::Instance()->HideWaitingPopup();
    AlertNotSubmitted(why);
  };
  DBManager::Instance()->GetContestInfo({this, onSchedule}, {this, onFailure});
}

void ContestVoteTabUI::CancelSubmit(int contestNo, const std::string& entryKey) {
  Log::Info("CancelSubmit()");
  // Copies the key, since the argument from OnSignedIn refers to infoData's own string, which
  // OnWithdrawn clears after using the key.
  const auto onWithdrawn = [this, contestNo, entryKey] { OnWithdrawn(contestNo, entryKey); };
  const auto onFailure = [this, onWithdrawn](const Failure& failure) {
    const Cause cause = Cause::Of(failure, Cause::Asked::Contest);
    // An earlier try has arrived though its answer did not.
    if (cause == Cause::Kind::EntryGone) return onWithdrawn();
    PopupManager::Instance()->HideWaitingPopup();
    if (cause != Cause::Kind::Conflict) return ContestAlerts::RequestFailed(cause);
    // Only a conflict gets this message; its callback emits the list's onRetry, while other causes
    // leave the page as it is.
    PopupManager::Instance()->Alert(Locale::Get("ui.popup.error.title"),
                                    Locale::Get("ui.popup.contest.withdraw_late.msg"),
                                    {this, [this] { listUI->onRetry.Emit(); }});
  };
  PopupManager::Instance()->ShowWaitingPopup();
  DBManager::Instance()->CancelSubmit(contestNo, entryKey, {this, onWithdrawn}, {this, onFailure});
}

void ContestVoteTabUI::OnWithdrawn(int contestNo, const std::string& entryKey) {
  PopupManager::Instance()->HideWaitingPopup();
  EntryPictures::Delete(PictureOf(contestNo, entryKey));
  infoData.submitEntryKey.clear();
  infoData.submitEntryInfo = {};
  // Brings back the submit face and the placeholder picture.
  submitButton->InitUI();
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.contest.cancel_submit.title"),
                                  Locale::Get("ui.popup.contest.cancel_submit.msg"));
  // The withdrawn entry may be among those listed, so the page is loaded anew.
  UpdateList();
}

}  // namespace kestrapine
