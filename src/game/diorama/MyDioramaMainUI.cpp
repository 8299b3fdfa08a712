/*
 * Runs the panel that displays the current diorama between the catalogue and the editor. Build
 * wires the widgets, the tutorial and the screenshot controls while the node is inactive; OnShow
 * then starts the tutorial if it is due and loads the current slot through the links. Both the
 * edit button and the slot chooser end in OpenMyDiorama, and hiding the panel clears the scene's
 * diorama again.
 */
#include "game/diorama/MyDioramaMainUI.h"

#include "engine/ui/UiGroup.h"
#include "game/capture/ScreenshotUI.h"
#include "game/capture/ShareButton.h"
#include "game/diorama/LightEnvManager.h"
#include "game/diorama/MyDioramaSlotPopup.h"
#include "game/diorama/MyDioramaTutor.h"
#include "game/diorama/MyDioramaUI.h"
#include "game/diorama/TouchCameraHandler.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PopupOpener.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float TitleWidth = 820;
constexpr float EditButtonWidth = 440;

Label& AddTitle(Node& parent) {
  Node& pill = Widgets::AddPill(
      parent, "title", Place::At(Align::Top, {0, Theme::PillHeight}, {0, Theme::Gap / 2}).FitWidth());
  pill.Get<Image>()->takesPointer = false;
  Widgets::MakeRow(pill, Insets::Sides(Theme::SheetRadius));
  return Widgets::AddLabel(pill, "titleText", Place().FitWidth(TitleWidth), "",
                           Theme::Heading.OneLine().WithEllipsis());
}

}  // namespace

MyDioramaMainUI& MyDioramaMainUI::Build(Node& parent, MyDioramaUI& editor, MyDioramaLinks links,
                                        std::vector<Ref<UiGroup>> bars) {
  Node& node = Widgets::AddArea(parent, "MyDioramaMainUI");
  // OnCreated uses the buttons that are filled in further down, so the node stays inactive while
  // it is built.
  node.SetActive(false);
  auto& panel = node.Add<MyDioramaMainUI>();
  panel.links = std::move(links);
  panel.slotPopupOpener = node.Add<PopupOpener>(MyDioramaSlotPopup::Build);

  Node& controls = Widgets::AddArea(node, "controls", Place::Fill(MainBars));
  bars.emplace_back(UiGroup::Of(controls));
  // A copy, taken before the list is moved into the screenshot UI below; OnDisabled needs it to
  // restore the bars.
  panel.bars = bars;
  panel.titleText = AddTitle(controls);

  Node& row =
      Widgets::AddRow(controls, "buttons", Place::Bottom(Theme::ButtonHeight, Theme::Margin), Theme::Margin);
  const Place round = Place::At(Align::Center, Theme::RoundButton);
  panel.saveSlotButton = Widgets::AddIconButton(row, "saveSlotButton", round, "grid_view");
  panel.editButton = Widgets::AddButton(row, "editButton", Place::Width(EditButtonWidth),
                                        "ui.my_diorama.edit", ButtonKind::Primary, "edit");
  ShareButton::Build(row, round, ScreenshotUI::Build(node, std::move(bars)));

  panel.tutor = parent.AddChild("MyDioramaTutor").Add<MyDioramaTutor>();
  panel.tutor->editButton = panel.editButton->GetNode();
  panel.tutor->title = panel.titleText->GetNode().Parent();
  panel.tutor->myDioramaUI = editor;
  return panel;
}

void MyDioramaMainUI::Close() {
  UIPanel::Close();
  Log::Info("MyDiorama.Close()");
}

void MyDioramaMainUI::OnCreated() {
  editButton->onClick.Connect(this, [this] { OpenMyDiorama(PlayData::CurrentMyDioramaIndex()); });
  saveSlotButton->onClick.Connect(this, &MyDioramaMainUI::OpenSlotPopup);
  // An untitled slot is named in the player's language.
  Locale::languageChangeEvent.Connect(this, [this] { ShowTitle(PlayData::CurrentMyDioramaIndex()); });
}

void MyDioramaMainUI::OnEnabled() {
  UIPanel::OnEnabled();
  // Read again at each enabling, so a tutorial finished in the editor unlocks the slot chooser on
  // the way back.
  saveSlotButton->SetInteractable(PlayData::IsTutorialComplete(TutorialProgress::MyDiorama));
}

void MyDioramaMainUI::OnDisabled() {
  UIPanel::OnDisabled();
  for (const Ref<UiGroup>& bar : bars) {
    // A tween left running could overwrite the alpha that is restored next.
    Tween::KillAll(bar.Get());
    bar->alpha = 1;
    bar->interactable = bar->blocksPointer = true;
  }
}

void MyDioramaMainUI::OnShow() {
  // Comes before Load because the tutorial may prepare a fresh slot, and the index and record must
  // be read after that.
  tutor->StartTutorialIf();
  Load(PlayData::CurrentMyDioramaIndex());
  TouchCameraHandler::Instance()->LockUpdate(true);
  LightEnvManager::Instance()->TogglePostProcess(false);
}

void MyDioramaMainUI::OnHide() {
  // Hiding on the way to the editor keeps the tutorial's current step alive; any other way out
  // ends it.
  if (!isOpeningEditor) tutor->StopTutorial();
  links.clearMyDiorama();
}

void MyDioramaMainUI::OnClose() {
  links.showCatalogue();
}

void MyDioramaMainUI::Load(int slotIndex) {
  Log::Info("MyDioramaUI.Load() slotIndex: {}", slotIndex);
  MyDioramaData& record = PlayData::GetMyDiorama(slotIndex);
  // Written into the player's own record, since GetMyDiorama returns a reference.
  record.index = slotIndex;
  ShowTitle(slotIndex);
  Log::Info("MyDioramaMainUI.Load() dioramaIndex: {} items: {}", record.index, record.items.size());
  links.loadMyDiorama(record);
}

void MyDioramaMainUI::ShowTitle(int slotIndex) {
  titleText->SetText(PlayData::GetMyDiorama(slotIndex).Title());
}

void MyDioramaMainUI::OpenSlotPopup() {
  dynamic_cast<MyDioramaSlotPopup&>(slotPopupOpener->OpenPopup())
      .ShowList(true, {this, &MyDioramaMainUI::OpenMyDiorama});
}

void MyDioramaMainUI::OpenMyDiorama(int index) {
  // Set just for the length of the call, during which this panel's OnHide reads it.
  isOpeningEditor = true;
  links.showMyDiorama(index);
  isOpeningEditor = false;
}

}  // namespace kestrapine
