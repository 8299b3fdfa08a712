/*
 * Loads the contest schedule each time the panel is shown and hands the one answer, or the one
 * failure, to both tabs. A click on an entry in either tab fetches that entry and passes it on
 * through the links, together with the list it came from. The pager decides which page is on view,
 * while screenIndex and the highlighted button follow it through SelectTab. Both kinds of request
 * put up the waiting popup first, and every callback takes it down before doing anything else.
 */
#include "game/contest/NewContestUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pager.h"
#include "game/contest/ContestAlerts.h"
#include "game/contest/ContestEntryListUI.h"
#include "game/contest/ContestResultTabUI.h"
#include "game/contest/ContestVoteTabUI.h"
#include "game/contest/EntryPictures.h"
#include "game/online/DBManager.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "game/text/LocaleText.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PopupManager.h"
#include "game/ui/TabButton.h"
#include "game/ui/Widgets.h"
#include "platform/network/Network.h"

namespace kestrapine {
namespace {

constexpr float TabsHeight = Theme::TouchTarget;

// The plate is invisible: it is there to take the pointer and to carry the mask that clips the
// pages to the area below the tabs.
Pager& AddPager(Node& panel) {
  const Place place = Place::Fill({.top = TabsHeight + Theme::Gap});
  Image& viewport = Widgets::AddPlate(panel, "scrollSnap", place, Color::Clear(), {});
  viewport.takesPointer = true;
  viewport.GetNode().Add<Mask>();
  auto& pager = viewport.GetNode().Add<Pager>();
  pager.content = Widgets::AddArea(viewport.GetNode(), "pages");
  return pager;
}

}  // namespace

NewContestUI& NewContestUI::Build(Node& panels, ContestLinks links) {
  Node& node = Widgets::AddArea(panels, "NewContestUI", Place::Fill(MainBars));
  node.SetActive(false);
  auto& ui = node.Add<NewContestUI>();
  ui.links = std::move(links);

  Node& tabs = Widgets::AddRow(node, "tabs", Place::Top(TabsHeight, Theme::Gap / 2).InsetX(Theme::Margin));
  ui.resultTabButton = ui.AddTab(tabs, "resultTabButton", "ui.contest.tab.results", Results);
  ui.voteTabButton = ui.AddTab(tabs, "voteTabButton", "ui.contest.tab.vote", Votes);
  ui.scrollSnap = AddPager(node);
  // The pages are built in the order of the Page enum, whose values are used as page numbers for
  // the pager and by SelectTab.
  ui.resultTabUI = ContestResultTabUI::Build(*ui.scrollSnap->content);
  ui.voteTabUI = ContestVoteTabUI::Build(*ui.scrollSnap->content);
  return ui;
}

TabButton& NewContestUI::AddTab(Node& row, const char* name, const char* key, Page page) {
  TabButton& tab = TabButton::BuildPill(Widgets::AddArea(row, name, Place::Flexible()));
  tab.nameText->GetNode().Add<LocaleText>(key);
  // Only moves the pager; the buttons change when it reports the new page to SelectTab.
  tab.onClick = {this, [this, page] { scrollSnap->GoToPage(page); }};
  return tab;
}

// Uses the pager and both tabs, so it must not run before Build has set them all.
void NewContestUI::OnCreated() {
  scrollSnap->onPageChanged.Connect(this, &NewContestUI::SelectTab);
  resultTabUI->onClickEntry.Connect(this, [this](const EntrySelection& selection) {
    SelectTab(Results);
    ShowContestEntry(selection);
  });
  voteTabUI->onClickEntry.Connect(this, &NewContestUI::ShowContestEntry);
  voteTabUI->onScheduleChanged.Connect(this, &NewContestUI::ShowContestInfo);
  resultTabUI->listUI->onRetry.Connect(this, &NewContestUI::LoadSchedule);
  voteTabUI->listUI->onRetry.Connect(this, &NewContestUI::LoadSchedule);

  // Each language has contests of its own.
  Locale::languageChangeEvent.Connect(this, [this] {
    // A hidden panel can skip this, since OnShow loads the schedule anyway.
    if (IsActiveAndEnabled()) LoadSchedule();
  });
}

void NewContestUI::OnShow() {
  EntryPictures::ForgetOtherBackEnds();
  scrollSnap->JumpToPage(screenIndex);
  // Called directly as well, so that the buttons are right even if the jump changes no page and
  // nothing is signalled.
  SelectTab(screenIndex);
  LoadSchedule();
}

void NewContestUI::LoadSchedule() {
  // Both tabs are cleared before the outcome is known, so that neither a failure nor a change of
  // language leaves the old schedule on view.
  resultTabUI->InitUI();
  voteTabUI->InitUI();
  // The tabs say why they are empty, and offer to try again; an alert would say it a second time.
  if (!platform::Network::IsReachable()) return ShowUnavailable(Cause::Kind::Offline);

  const auto onSchedule = [this](const ContestInfoData& info) {
    PopupManager::Instance()->HideWaitingPopup();
    ShowContestInfo(info);
    // The page is looked up when the answer arrives, not when the request was made, so the guide
    // opens only if the vote tab is then the selected one.
    if (screenIndex == Votes) voteTabUI->ShowTutorialGuide();
  };
  const auto onFailure = [this](const Failure& failure) {
    PopupManager::Instance()->HideWaitingPopup();
    ShowUnavailable(Cause::Of(failure, Cause::Asked::Contest));
  };
  // Shown before the request is made, so that an answer that came at once would still find it
  // there to hide.
  PopupManager::Instance()->ShowWaitingPopup(true);
  DBManager::Instance()->GetContestInfo({this, onSchedule}, {this, onFailure});
}

// Also reached when the vote tab learns of a newer schedule: that one comes back here, so both
// tabs change together.
void NewContestUI::ShowContestInfo(const ContestInfoData& info) {
  Log::Info("ShowContestInfo() screenIndex: {}", screenIndex);
  resultTabUI->UpdateUI(info);
  voteTabUI->UpdateUI(info);
}

void NewContestUI::ShowUnavailable(const Cause& cause) {
  resultTabUI->listUI->ShowFailure(cause);
  voteTabUI->listUI->ShowFailure(cause);
}

void NewContestUI::SelectTab(int index) {
  screenIndex = index;
  resultTabButton->Select(index == Results);
  voteTabButton->Select(index == Votes);
}

void NewContestUI::ShowContestEntry(const EntrySelection& selection) {
  Log::Info("ShowContestEntry() startIndex: {}", selection.index);
  // Key() throws for an index outside the list, so an empty selection never gets as far as a
  // request.
  Log::Info("ShowContest() entryKey: {}", selection.Key());
  // For when no entry can be opened: the player remains on this panel, and the selection returns
  // to the page that the pager really shows.
  const auto stay = [this] {
    PlayData::IsAwarded = false;
    SelectTab(scrollSnap->Page());
  };
  // The selection is captured by value because the answer may come after the caller's reference
  // has ended. An answer without an entry is not a failure, and gets its own alert.
  const auto onEntry = [this, selection, stay](const std::optional<ContestEntryData>& entry) {
    PopupManager::Instance()->HideWaitingPopup();
    if (entry) return links.showContestEntry(*entry, selection);
    stay();
    ContestAlerts::EntryMissing(selection.Key());
  };
  const auto onFailure = [stay](const Failure& failure) {
    PopupManager::Instance()->HideWaitingPopup();
    stay();
    ContestAlerts::RequestFailed(Cause::Of(failure, Cause::Asked::Contest));
  };
  PopupManager::Instance()->ShowWaitingPopup(true);
  DBManager::Instance()->GetContestEntry(selection.ContestNo(), selection.Key(), {this, onEntry},
                                         {this, onFailure});
}

}  // namespace kestrapine
