/*
 * Lets the player pick one of the saved slots and hands its name to the caller. The popup opens at
 * once with a spinner, which gives way to the slots when the service answers. A clicked slot or a
 * failed listing is stored in choice before the popup closes, and onClose then reports whatever
 * choice holds. As choice starts out as the cancelled failure, a plain close needs no code of its
 * own.
 */
#include "game/cloud/SavedGameChooser.h"

#include "game/text/Locale.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/LoadingSpinner.h"
#include "game/ui/PopupManager.h"
#include "game/ui/Widgets.h"
#include "platform/gameservice/SavedGames.h"

namespace kestrapine {
namespace {

constexpr float SlotHeight = 160;

std::string DescriptionText(const std::string& description) {
  const std::string_view start = SavedGameChooser::DescriptionStart;
  // A description with the known start keeps only what follows it: "Saved Game at X" passes "X" to
  // the localized text. Any other description is shown as it is.
  if (!description.starts_with(start)) return description;
  return Locale::Get("platform.chooser.saved_at", description.substr(start.size()));
}

std::string PlayedTimeText(std::chrono::seconds played) {
  // Splits the seconds into clock parts: 7384 is 2 hours, 3 minutes and 4 seconds, of which the
  // seconds are not shown. Hours run on past a day, so 90000 gives 25 hours.
  const std::chrono::hh_mm_ss time(played);
  return Locale::Get("platform.chooser.played", time.hours().count(), time.minutes().count());
}

}  // namespace

void SavedGameChooser::Open(OnChosen onChosen) {
  auto& chooser = dynamic_cast<SavedGameChooser&>(PopupManager::Instance()->OpenPopup(Build));
  // Reads choice when the popup closes, not when this is connected, so it sees what CloseWith
  // stored.
  chooser.onClose.Connect(&chooser, [&chooser, onChosen] { onChosen(chooser.choice); });
  platform::SavedGames::List().Then(&chooser, &SavedGameChooser::ShowSlots);
}

void SavedGameChooser::Build(Node& node) {
  node.name = "SavedGameChooser";
  auto& chooser = node.Add<SavedGameChooser>();
  Node& card = DialogFrame::BuildCard(chooser);
  DialogFrame::AddTitle(card).SetText(Locale::Get("platform.chooser.title"));
  chooser.slotList = Widgets::AddColumn(card, "slotList", Place::Height(0).FitHeight());
  // As tall as one slot, so the card keeps its height when a single slot or the empty text takes
  // the spinner's place.
  chooser.loadingSpinner = Widgets::AddArea(*chooser.slotList, "loadingSpinner", Place::Height(SlotHeight));
  LoadingSpinner::Build(*chooser.loadingSpinner, Theme::TouchTarget, Theme::Teal);
  chooser.closeButton = Widgets::AddButton(DialogFrame::AddButtonRow(card), "closeButton", Place::Flexible(),
                                           "ui.btn.cancel", ButtonKind::Secondary);
}

void SavedGameChooser::ShowSlots(const Result<std::vector<platform::SavedGameSlot>>& slots) {
  if (!slots) return CloseWith(slots.Error());
  loadingSpinner->SetActive(false);
  if (slots->empty()) {
    Widgets::AddText(*slotList, "emptyText", Place::Height(SlotHeight), "platform.chooser.empty");
  }
  // Six slots show the first four, in the order the service gave them. With none, the loop does
  // not run and the empty text stands alone.
  for (std::size_t i = 0; i < std::min(slots->size(), MaxSlots); ++i) AddSlot((*slots)[i]);
}

void SavedGameChooser::AddSlot(const platform::SavedGameSlot& slot) {
  constexpr float IconSize = 88;
  Node& card = Widgets::AddCard(*slotList, slot.name, Place::Height(SlotHeight));
  Widgets::MakeRow(card, Insets::Sides(Theme::Margin, Theme::Gap));
  Widgets::AddIcon(card, "icon", Place::Sized(IconSize, IconSize), "cloud_download", Theme::Teal);
  Node& texts = Widgets::AddColumn(card, "texts", Place::Flexible(), 0, Align::Center);
  Widgets::AddLabel(texts, "descriptionText", Place::Flexible(), DescriptionText(slot.description),
                    Theme::Small.Aligned(Align::Left).OneLine().WithEllipsis());
  Widgets::AddLabel(texts, "playedText", Place::Flexible(), PlayedTimeText(slot.playedTime),
                    Theme::Caption.Aligned(Align::Left));
  // The name is copied into the handler because the list that the slot belongs to may be gone by
  // the time of the click.
  Widgets::MakeButton(card).onClick.Connect(this, [this, name = slot.name] { CloseWith(name); });
}

void SavedGameChooser::CloseWith(Result<std::string> result) {
  // Must come before Close, since the onClose handler reads it.
  choice = std::move(result);
  Close();
}

}  // namespace kestrapine
