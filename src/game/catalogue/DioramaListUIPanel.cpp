/*
 * Fills the catalogue on request and, until the SelectDiorama step is complete, highlights one
 * cell and keeps it in waitingListItem.
 */
#include "game/catalogue/DioramaListUIPanel.h"

#include "game/catalogue/DioramaGroupView.h"
#include "game/catalogue/DioramaListItem.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayData.h"

namespace kestrapine {
namespace {

/// The cell after the first puzzle's.
constexpr int TutorialLevel = 1;
// Counted from 0, so this is the second cell.
constexpr int TutorialCell = 1;

}  // namespace

DioramaGroupView& DioramaListUIPanel::HomeListUI() const {
  return *homeListUI;
}

void DioramaListUIPanel::InitList() {
  homeListUI->ShowList(GameDataManager::GetDioramaList());
  // ShowList leaves every group closed, so this toggle opens one.
  homeListUI->ToggleView(PlayData::CurrentLevel());
  const bool isTaught = PlayData::IsTutorialComplete(TutorialProgress::SelectDiorama);
  waitingListItem = isTaught ? nullptr : homeListUI->HighlightItem(TutorialLevel, TutorialCell, true);
}

}  // namespace kestrapine
