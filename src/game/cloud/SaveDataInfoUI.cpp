/*
 * Builds a card that sums up one save by its date, its completed puzzles and its gems. Build lays
 * the figures and the no-data text in the same place below the title, and UpdateUI decides which
 * of them shows. The labels start empty, so a new card needs SetTitle and UpdateUI before it says
 * anything.
 */
#include "game/cloud/SaveDataInfoUI.h"

#include "engine/core/DeviceFormat.h"
#include "game/player/SaveData.h"
#include "game/text/Locale.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

using namespace Widgets;

constexpr float CardHeight = 216;
// Serves both as the title's height and as the top inset of what lies below, so the two cannot
// overlap.
constexpr float TitleHeight = 60;
constexpr float IconSize = 104;
constexpr float FigureIconSize = 42;
constexpr float FigureWidth = 170;
constexpr int CompleteProgress = 100;
constexpr TextStyle Figure = Theme::Body.Aligned(Align::Left).OneLine();
constexpr TextStyle Aside = Theme::Small.Aligned(Align::Left).Colored(Theme::Muted);

int CountCompleted(const SaveData& save) {
  int count = 0;
  // The comparison adds 1 or 0: puzzles at 100, 40 and 100 give 2. One at 99 does not count.
  for (const auto& [id, state] : save.puzzleState) count += state.progress == CompleteProgress;
  return count;
}

Label& AddFigure(Node& row, std::string name, std::string glyph, Color color) {
  AddIcon(row, "icon", Place::Width(FigureIconSize), std::move(glyph), color);
  // Only the label is returned, since the icon does not change after Build.
  return AddLabel(row, std::move(name), Place::Width(FigureWidth), "", Figure);
}

}  // namespace

SaveDataInfoUI& SaveDataInfoUI::Build(Node& column, std::string name, std::string glyph) {
  Node& card = AddCard(column, std::move(name), Place::Height(CardHeight));
  MakeRow(card, Insets::Sides(Theme::Margin, Theme::Gap), Theme::Margin);
  auto& info = card.Add<SaveDataInfoUI>();
  AddIcon(card, "icon", Place::Width(IconSize), std::move(glyph), Theme::Teal);

  Node& texts = AddArea(card, "texts", Place::Flexible());
  info.saveDataTitle =
      AddLabel(texts, "saveDataTitle", Place::Top(TitleHeight), "", Figure.Sized(Theme::Heading.size));
  const Place belowTitle = Place::Fill({.top = TitleHeight});
  info.noDataText = AddLabel(texts, "noDataText", belowTitle, "", Aside);
  // The date and the figures are both children of this column, so switching it off hides them
  // together.
  info.dataObject = AddColumn(texts, "dataObject", belowTitle, 0);
  info.saveDateText = AddLabel(*info.dataObject, "saveDateText", Place::Flexible(), "", Aside.OneLine());
  Node& figures = AddRow(*info.dataObject, "figures", Place::Flexible(), Theme::Gap / 2, Align::Left);
  info.saveUnlockDioramaText = AddFigure(figures, "saveUnlockDioramaText", "extension", Theme::Coral);
  info.saveGemText = AddFigure(figures, "saveGemText", Theme::GemGlyph, Theme::Violet);
  return info;
}

void SaveDataInfoUI::SetTitle(const std::string& title) {
  saveDataTitle->SetText(title);
}

void SaveDataInfoUI::UpdateUI(const std::optional<SaveData>& saveData) {
  if (!saveData) return SetNoData();
  dataObject->SetActive(true);
  // The label itself stays active, so the message of an earlier update without a save has to be
  // cleared.
  noDataText->SetText("");
  saveDateText->SetText(DeviceFormat::DateAndTime(saveData->saveDate));
  saveUnlockDioramaText->SetText(std::to_string(CountCompleted(*saveData)));
  saveGemText->SetText(std::to_string(saveData->gems));
}

void SaveDataInfoUI::SetNoData() {
  // The old figures stay in the hidden labels. The next update that has a save overwrites each of
  // them.
  dataObject->SetActive(false);
  noDataText->SetText(Locale::Get("ui.settings.cloud.nosaveddata.msg"));
}

}  // namespace kestrapine
