/*
 * Shows the entries as a grid, and in its place a spinner while they load or a notice when there
 * are none to show. Enter is the one switch between these states, and the public methods all go
 * through it. The notice serves both an empty list and a failure, with other texts and, for a
 * failure, a button that emits onRetry. The view does not fetch anything itself: its owner asks
 * for the rows and hands the outcome to ShowList or to the FailureHandler.
 */
#include "game/contest/ContestEntryListUI.h"

#include <array>

#include "engine/ui/GridLayout.h"
#include "engine/ui/StackLayout.h"
#include "game/contest/ContestLook.h"
#include "game/data/RewardBoxData.h"
#include "game/online/Cause.h"
#include "game/text/LocaleText.h"
#include "game/ui/LoadingSpinner.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

/// A little more than a phone's two columns give, so that a tablet shows three.
constexpr float MaxCellWidth = 520;

struct PodiumStep {
  int rank;
  float height;
  Color color;
};

// In the order they stand from left to right, with the winner in the middle.
constexpr std::array<PodiumStep, 3> PodiumSteps{
    {{2, 150, Theme::Sky}, {1, 210, Theme::Peach}, {3, 110, Theme::Mint}}};
constexpr float StepWidth = 220;
/// Brings a notice that has the page to itself towards the middle.
constexpr float LoneNoticeGap = 160;
constexpr float MedalSize = 170;

// The medal floats 6 above its block. For the winner that is 210 + 6 + 170 = 386, which just fits
// the 400 that the podium's 420 leave above the floor. A rank without a reward box gets no price.
void AddStep(Node& podium, const PodiumStep& step) {
  Node& column = Widgets::AddArea(podium, "step", Place::Width(StepWidth));
  Node& block =
      Widgets::AddPlate(column, "block", Place::Bottom(step.height), step.color, {Theme::CardRadius, 0})
          .GetNode();
  Widgets::AddPicture(column, "medal", Place::At(Align::Bottom, Vec2(MedalSize), {0, step.height + 6}),
                      ContestLook::RankPicture(step.rank));
  if (const RewardBoxData* prize = RewardBoxData::Find("contestRankReward_" + std::to_string(step.rank)))
    Widgets::AddGemPrice(block, "prize", Place::Top(100), Theme::Body).SetText(std::to_string(prize->gem));
}

/// A podium that nobody stands on yet, with what there is to win.
void AddPodium(Node& column) {
  Node& stage = Widgets::AddArea(column, "podium", Place::Sized(780, 420));
  Node& steps = Widgets::AddRow(stage, "steps", Place::Fill({.bottom = 20}), 10);
  for (const PodiumStep& step : PodiumSteps) AddStep(steps, step);
  Widgets::AddPlate(stage, "floor", Place::Bottom(20), Theme::Sand, Corners::Round);
}

// Hands back the LocaleText and not the label, because the key of the text is changed later with
// the state.
LocaleText& AddNoticeText(Node& column, const char* name, const std::string& key, const TextStyle& style) {
  return *Widgets::AddText(column, name, Place::Height(0).FitHeight(), key, style)
              .GetNode()
              .Get<LocaleText>();
}

}  // namespace

// The spinner and the notice are added to the page beside the grid, so hiding the grid leaves them
// alone. The emptyKey has to be in place before BuildNotice, which makes its text keys from it.
ContestEntryListUI& ContestEntryListUI::Build(Node& page, std::string emptyKey) {
  Node& grid = Widgets::AddGrid(page, "listUI", Place(), 2, ContestEntryListItem::Height);
  grid.Get<GridLayout>()->maxCellWidth = MaxCellWidth;
  ContestEntryListItem::Build(grid);
  auto& listUI = grid.Add<ContestEntryListUI>();
  listUI.ResetAnchoredPosition = false;
  listUI.emptyKey = std::move(emptyKey);
  listUI.loadingSpinner = Widgets::AddArea(page, "loadingSpinner", Place::Height(400));
  LoadingSpinner::Build(*listUI.loadingSpinner, 96, Theme::Teal);
  listUI.BuildNotice(page);
  return listUI;
}

void ContestEntryListUI::BuildNotice(Node& page) {
  notice = Widgets::AddArea(page, "notice", Place::Height(0).FitHeight());
  Widgets::MakeColumn(*notice, Insets::Sides(72, Theme::Gap));
  AddPodium(*notice);
  noticeTitle = AddNoticeText(*notice, "titleText", emptyKey + ".title", Theme::Heading);
  noticeMessage = AddNoticeText(*notice, "messageText", emptyKey + ".msg", Theme::Body.Colored(Theme::Muted));
  retryButton = Widgets::AddButton(*notice, "retryButton", Place::Sized(520, Theme::ButtonHeight),
                                   "ui.contest.retry", ButtonKind::Teal, "refresh");
  retryButton->onClick.Connect(this, [this] { onRetry.Emit(); });
}

// An empty list is handed to the base class too, and only then gives way to the notice.
void ContestEntryListUI::ShowList(const std::vector<ContestRankData>& rows) {
  ListUI::ShowList(rows);
  Enter(rows.empty() ? State::Empty : State::Listed);
}

void ContestEntryListUI::ShowLoading() {
  Enter(State::Loading);
}

// Enter puts the message of an empty list in the notice, so the text of the cause must be set
// after it.
void ContestEntryListUI::ShowFailure(const Cause& cause) {
  Enter(State::Failed);
  noticeMessage->Set(cause.TextKey());
}

// The answer belongs to `owner` but is shown by this view, so the view has to last as long as
// `owner` does.
Callback<const Failure&> ContestEntryListUI::FailureHandler(const Object& owner) {
  const auto report = [this](const Failure& failure) {
    ShowFailure(Cause::Of(failure, Cause::Asked::Contest));
  };
  return {&owner, report};
}

// The keys are gathered in the order of the cards, and the index is taken from the row as it is.
// It therefore has to be the row's place among the listed entries: for the second of A, B and C
// the selection holds all three keys and B's index.
EntrySelection ContestEntryListUI::SelectionAt(const ContestRankData& row) const {
  EntrySelection selection{.contestNumbers = {row.contestNo}, .index = row.index};
  for (const ContestEntryListItem* item : GetList()) selection.entryKeys.push_back(item->Data.entryKey);
  return selection;
}

void ContestEntryListUI::Enter(State state) {
  Show(state == State::Listed);
  loadingSpinner->SetActive(state == State::Loading);
  // Takes the page's first child for the banner, so that has to stay in front. It is looked at on
  // each change of state, since it can be shown or hidden in between.
  const bool hasBanner = GetNode().Parent()->Children().front()->IsActive();
  notice->Get<StackLayout>()->padding.top = hasBanner ? Theme::Gap : LoneNoticeGap;
  notice->SetActive(state == State::Empty || state == State::Failed);
  retryButton->GetNode().SetActive(state == State::Failed);
  noticeTitle->Set((state == State::Failed ? "ui.contest.unavailable" : emptyKey) + ".title");
  // Set for every state, so that the text of an earlier failure does not linger in the notice of
  // an empty list.
  noticeMessage->Set(emptyKey + ".msg");
}

}  // namespace kestrapine
