/*
 * Shows the previous contest's awarded entries under the player's own result, and passes clicks on
 * either to onClickEntry. InitUI sets the loading state; UpdateUI then stores the schedule, fills
 * the banner and asks for the ranking. The answer fills the list and may open the award dialog,
 * whose closing leads to the player's entry through the same signal.
 */
#include "game/contest/ContestResultTabUI.h"

#include <algorithm>

#include "game/base/PrefsHelper.h"
#include "game/base/PrefsKeys.h"
#include "game/contest/ContestEntryListUI.h"
#include "game/contest/ContestLook.h"
#include "game/contest/ContestPopups.h"
#include "game/contest/ContestRankIconUI.h"
#include "game/contest/ContestResultTabMyInfo.h"
#include "game/data/GameData.h"
#include "game/online/DBManager.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "game/ui/DialogPopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/Widgets.h"

namespace kestrapine {

ContestResultTabUI& ContestResultTabUI::Build(Node& pages) {
  Node& page = ContestLook::AddPage(pages, "resultTabUI");
  auto& tab = page.Add<ContestResultTabUI>();
  tab.myInfo = ContestResultTabMyInfo::Build(page);
  tab.myInfo->thumbnailButton->onClick.Connect(&tab, &ContestResultTabUI::OnClickMyEntry);
  tab.listUI = ContestEntryListUI::Build(page, "ui.contest.no_records");
  tab.listUI->onClickItem.Connect(&tab, [&tab](ContestEntryListItem& item) {
    tab.onClickEntry.Emit(tab.listUI->SelectionAt(item.Data));
  });
  return tab;
}

void ContestResultTabUI::InitUI() {
  rankingRequest.reset();
  myInfo->InitUI();
  listUI->ShowLoading();
}

void ContestResultTabUI::UpdateUI(const ContestInfoData& info) {
  infoData = info;
  // The first contest has no predecessor, so the list is shown empty and the banner stays as
  // InitUI left it, hidden.
  if (info.CurrentContest() < 2) return listUI->ShowList({});
  myInfo->UpdateUI(info);
  UpdateList();
}

void ContestResultTabUI::UpdateList() {
  const auto onRanking = [this](const DBManager::Rows& ranking) {
    listUI->ShowList(ranking);
    ShowAwardedEntryIf(ranking, infoData.LastContest());
  };
  // Replacing the owner drops the answer to an earlier request, so only the newest ranking reaches
  // the list.
  const Object& owner = rankingRequest.emplace();
  DBManager::Instance()->GetAwardRanks(infoData.LastContest(), GameData::Instance().ContestRankResults,
                                       {&owner, onRanking}, listUI->FailureHandler(owner));
}

void ContestResultTabUI::OnClickMyEntry() {
  onClickEntry.Emit({{infoData.LastContest()}, {infoData.lastEntryKey}});
}

void ContestResultTabUI::ShowAwardedEntryIf(const std::vector<ContestRankData>& ranking, int contestNo) {
  if (PrefsHelper::Is(PrefsKeys::CONTEST_NO, contestNo)) return;
  // Stored before the medal check, so a player without one is settled too, and a repeated update
  // opens no second dialog.
  PrefsHelper::Set(PrefsKeys::CONTEST_NO, contestNo);
  const auto own = std::ranges::find(ranking, DBManager::UserID(), &ContestRankData::userID);
  if (own == ranking.end() || !own->HasMedal()) return;

  auto& dialog = dynamic_cast<DialogPopup&>(PopupManager::Instance()->OpenPopup(ContestPopups::Award));
  dialog.SetMessage(Locale::Get("ui.popup.contest.award.msg", own->rank));
  // Build leaves the badge inactive, and a search of active nodes alone would miss it.
  dialog.GetNode().GetInSubtree<ContestRankIconUI>(Node::Search::InactiveToo)->ShowRank(own->rank);
  // The selection is made now and kept by value, as the ranking may be gone when the dialog
  // closes.
  dialog.onClose.Connect(this, [this, selection = listUI->SelectionAt(*own)] {
    PlayData::IsAwarded = true;
    onClickEntry.Emit(selection);
  });
}

}  // namespace kestrapine
