/*
 * Opens one diorama as a puzzle and carries it from the first placed piece to the recorded
 * completion. LoadSelectedDiorama finds the model, InitPuzzle builds a Puzzle from a copy of it,
 * InitState restores the stored flags, and ReadyItems then puts one tab on stage. currentItemGroup
 * is the state that nearly everything hangs on: it points into the puzzle's groups, is replaced
 * when a tab changes, and is null once the diorama is finished. Placements pass through PlaceItem,
 * which raises isStateChanged, and OnFrame turns that flag into a record through SaveState. The
 * snap handler's isBusy blocks tab changes, hints and leaving while a piece is being dragged.
 */
#include "game/puzzle/PuzzleManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/PostProcess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/audio/SoundManager.h"
#include "game/data/DioramaData.h"
#include "game/data/DioramaInfo.h"
#include "game/data/GameData.h"
#include "game/data/GameDataManager.h"
#include "game/models/MeshBoundsHelper.h"
#include "game/models/ThumbnailGenerator.h"
#include "game/player/PlayData.h"
#include "game/puzzle/Bounce.h"
#include "game/puzzle/CompletionShow.h"
#include "game/puzzle/EffectManager.h"
#include "game/puzzle/EnvManager.h"
#include "game/puzzle/PuzzleCameraHandler.h"
#include "game/puzzle/PuzzleItemList.h"
#include "game/puzzle/PuzzleItemSnapHandler.h"
#include "game/puzzle/PuzzleTutor.h"
#include "game/puzzle/PuzzleUI.h"
#include "game/puzzle/QMUtility.h"
#include "game/puzzle/SetItemTabButtonList.h"
#include "game/puzzle/SpecialItemPanel.h"
#include "game/puzzle/WatchAdvert.h"
#include "game/services/AnalyticsManager.h"
#include "game/text/Locale.h"
#include "game/ui/CaptureAndBlurUI.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SceneSwitch.h"

namespace kestrapine {
namespace {

/// The shape of screen that the dioramas' cameras are fitted to.
constexpr float UsualAspect = 9.0f / 16;
constexpr float HintPulseDuration = 1;

/// By how much the view must grow to keep the width that it has on the usual screen.
float Widening() {
  // Aspect is width over height. A 9:20 screen has 0.45, so the factor is 0.5625 / 0.45 = 1.25; a
  // 3:4 screen would give 0.75 and is held at 1, because a wider screen already shows enough.
  return std::max(1.0f, UsualAspect / Camera::Main()->Aspect());
}

int DirectionOf(const Node& root) {
  // Degrees are cut to whole quarter turns, not rounded: 135 gives 135 / 90 = 1, and 270 gives 3.
  // The remainder brings a full 360 back to 0.
  return static_cast<int>(root.EulerAngles().y) / 90 % PuzzlePieceData::DirectionCount;
}

// The pointers lead into the container itself, so it must neither be resized nor destroyed while a
// list still shows them.
template <class T>
std::vector<T*> PointersTo(auto& records) {
  std::vector<T*> pointers;
  for (auto& record : records) pointers.push_back(&record);
  return pointers;
}

}  // namespace

void PuzzleManager::OnCreated() {
  Singleton::OnCreated();
  ui->itemList->onClickItem.Connect(this, &PuzzleManager::OnClickListItem);
  ui->setItemTabButtonList->onClickItem.Connect(this, &PuzzleManager::OnClickTab);
  ui->nextTabButton->onClick.Connect(this, &PuzzleManager::SelectNextTab);
  ui->hintButton->onClick.Connect(this, &PuzzleManager::UseHint);
  cameraHandler->onUpdate.Set(this, &PuzzleManager::UpdateItems);
  // Disables clicks on the tabs during a drag. SelectTab makes its own check of isBusy, since
  // calls from code don't pass through the buttons.
  snapHandler->isBusy.Subscribe(
      this, [this](bool isBusy) { UiGroup::Of(ui->setItemTabButtonList->GetNode()).interactable = !isBusy; });
  CaptureAndBlurUI::InitCameras();
}

void PuzzleManager::OnFirstFrame() {
  GameDataManager::Instance()->Initialize();
  // Size and widening are noted together before any camera is set, so that OnFrame later scales by
  // the change since this moment and not by the whole factor.
  framedScreenSize = Screen::Size();
  framedWidening = Widening();
  StartGame();
  PopupManager::Instance()->Rehearse(PopupManager::Instance()->alertPopupPrefab);
}

void PuzzleManager::StartGame() {
  tutor->ReadyIf();
  // No value means success. An empty text is still a failure, only one without details, and then
  // the alert shows the general message alone.
  if (const std::optional<std::string> fault = LoadSelectedDiorama()) {
    Unopenable.insert(PlayData::SelectedDioramaID);
    ui->GetNode().SetActive(false);
    const std::string message = Locale::Get("ui.popup.error.no_model");
    PopupManager::Instance()->Alert(Locale::Get("ui.popup.error.title"),
                                    fault->empty() ? message : message + "\n\n" + *fault,
                                    {this, [this] { LoadScene(SceneSwitch::MainScene); }});
    return;
  }
  SoundManager::Instance()->PlayRandomPuzzleBGM(SoundStartMode::Immediately);
  Log::Warning("load completed. elapsedTime: {:.3f}", Time::UnscaledNow() - PlayData::time);
  tutor->StartIf();
}

void PuzzleManager::OnFrame() {
  // What the last frame placed goes into the player's state, which is written soon after, so that a process
  // that ends without a pause keeps it. The completion's own save and count come first.
  SaveState(false);
  // Stores the new size while comparing the old one, so the rest runs once per change. When the
  // widening goes from 1 to 1.25, a camera size of 4 becomes 5.
  if (std::exchange(framedScreenSize, Screen::Size()) == Screen::Size()) return;
  // A finished diorama keeps the view that the player gave it, and a tab is framed anew.
  Camera::Main()->orthographicSize *= Widening() / std::exchange(framedWidening, Widening());
  if (!currentItemGroup) return;
  FrameTab();
  UpdateItems();
}

void PuzzleManager::OnPause(bool paused) {
  if (paused) SaveProgress();
}

void PuzzleManager::OnQuit() {
  SaveProgress();
}

std::optional<std::string> PuzzleManager::LoadSelectedDiorama() {
  const std::string& id = PlayData::SelectedDioramaID;
  if (id.empty()) {
    // A scene started directly works on the last active model under the manager.
    const auto& models = GetNode().Children();
    // Searches from the back, so the last active child wins. It is hidden afterwards because the
    // puzzle is played on a copy, which InitPuzzle activates itself.
    const auto model = std::find_if(models.rbegin(), models.rend(), std::mem_fn(&Node::IsActive));
    if (model == models.rend()) return "";
    (*model)->SetActive(false);
    if (!LoadDiorama(**model)) return "";
    return std::nullopt;
  }
  // A diorama of the catalogue whose asset cannot be read stops the start, so this one is not listed.
  if (!DioramaData::Contains(id)) return fmt::format("The diorama {} is not in the game", id);
  Log::Info("path: Assets/01_Art/Prefabs/{}", id);
  const std::string path = "Prefabs/" + id;
  const auto model = Resources::Load<Model>(path);
  // Resources has logged the fault of the model itself.
  if (!model) return Resources::LastFault();
  if (!LoadDiorama(model->Root())) {
    return fmt::format("The model {} has no piece of {}", Resources::FileOf<Model>(path).string(), id);
  }
  return std::nullopt;
}

// The order matters: InitPuzzle creates the puzzle and reads the record, InitState applies the
// record, and only then can IsAllCompleted choose between the playable view and the finished one.
bool PuzzleManager::LoadDiorama(const Node& model) {
  if (!DioramaData::Contains(model.name) || !InitPuzzle(model)) return false;
  InitState();
  UpdateProgress();

  const bool isUnfinished = !puzzle->IsAllCompleted();
  LoadLightAndBackground(isUnfinished);
  cameraHandler->SetSnapMode(isUnfinished);
  if (isUnfinished) {
    SelectAllTab();
    return true;
  }
  UpdateCompleteUI();
  ShowSpecialItemListIf();
  cameraHandler->FocusCamera(puzzle->currentModel->Position(), ViewportCenterPosition);

  // Flags written for a longer model can finish this one, which must then be recorded and rewarded.
  isStateChanged = !puzzleState.IsComplete();
  // If SaveCompletionIf declines because the diorama belongs to another level, the flag stays true
  // and the next OnFrame writes the record through SaveState.
  if (isStateChanged) SaveCompletionIf();
  return true;
}

bool PuzzleManager::InitPuzzle(const Node& model) {
  Data = &DioramaData::Get(model.name);
  // The snap handler, the tray and currentItemGroup all refer to pieces or groups of the previous
  // puzzle, so they are emptied before its model is destroyed and the puzzle replaced.
  snapHandler->Clear();
  ui->itemList->ShowList({});
  ui->Init();
  currentItemGroup = nullptr;
  if (puzzle) puzzle->currentModel->Destroy();

  Node& copy = Scenes::Root().AddCopyOf(model);
  // Turned to neutral before the bounds are measured, so that the size doesn't depend on how the
  // source model stood.
  copy.SetRotation(NoRotation);
  copy.SetActive(true);
  totalBounds = MeshBoundsHelper::GetBounds(copy);
  // Must come before the camera is chosen: a side-view diorama that is already complete is shown
  // in the quarter view instead.
  LoadState(model.name);
  SetSideViewCamera(Data->isSideView && !puzzleState.IsComplete());
  PuzzleThumbnailGenerator::Initialize(*thumbnailCamera);

  puzzle.emplace(copy, DefaultMaterial, ThumbnailMaterial);
  if (puzzle->TotalCount() == 0) {
    puzzle.reset();
    return false;
  }
  cameraHandler->SetTarget(copy);
  cameraHandler->UpdateOrthographicSize(copy, ModelPadding, true);
  cameraHandler->UpdateOrthoZoomBounds();
  ui->setItemTabButtonList->ShowList(PointersTo<ItemGroupData>(puzzle->itemGroups));
  return true;
}

void PuzzleManager::LoadState(const std::string& id) {
  puzzleState = PlayData::GetState(id).value_or(PuzzleState{});
}

// A complete record places everything without decoding any flags. A record without flags leaves
// the puzzle untouched, and flags that can't be decoded do the same after a warning, so damaged
// progress doesn't keep the diorama from opening.
void PuzzleManager::InitState() {
  if (puzzleState.IsComplete() || puzzleState.state == "") return puzzle->CompleteAll();
  if (!puzzleState.state) return;
  const auto flags = QMUtility::DeserializeFromString(*puzzleState.state);
  if (!flags) return Log::Warning("The saved progress of {} is damaged, and is not restored", Data->ID);
  Log::Warning("loaded items: {}", flags->size());
  puzzle->RestoreFlags(*flags);
}

void PuzzleManager::SetSideViewCamera(bool isSideView) {
  Log::Warning("SetSideViewCamera. isSideView: {}", isSideView ? "True" : "False");
  Camera::Main()->GetNode().SetEulerAngles(isSideView ? SideViewEulerAngles : QuarterViewEulerAngles);
}

// While pieces are still to be placed, the diorama has its own light but the shared background,
// and its render settings are left out.
void PuzzleManager::LoadLightAndBackground(bool loadDefault) {
  EnvManager::Instance()->SetLight(Data->light);
  EnvManager::Instance()->SetBackground(loadDefault ? "BackGround/Back_default" : Data->background);
  if (!loadDefault) LoadRenderSettings();
}

void PuzzleManager::LoadRenderSettings() {
  EnvManager::Instance()->LoadRenderSettings(Resources::Find<PostProcessSettings>(Data->renderSettings));
}

float PuzzleManager::CameraSize() const {
  return Data->cameraSize * Widening();
}

void PuzzleManager::SelectAllTab() {
  // The whole model is the last group, after the sets. The list must not be empty here, or the
  // index would become -1.
  SelectTab(puzzle->itemGroups.size() - 1);
}

void PuzzleManager::SelectNextTab() {
  const auto& groups = puzzle->itemGroups;
  // With the first two groups complete and the third open, the index is 2. When every group is
  // complete, nothing is selected.
  const auto next = std::find_if_not(groups.begin(), groups.end(), std::mem_fn(&ItemGroupData::IsCompleted));
  if (next != groups.end()) SelectTab(next - groups.begin());
}

void PuzzleManager::SelectTab(int index) {
  // A request during a drag is dropped, not kept for later.
  if (!snapHandler->isBusy.Get()) ui->setItemTabButtonList->SelectTab(index);
}

void PuzzleManager::OnClickTab(SetItemTabButton& button) {
  // Clicking the tab that is already open doesn't rebuild it, but the callback below is still
  // called.
  if (button.Data != currentItemGroup) ReadyItems(*button.Data);
  onClickSubsetTabButton();
}

void PuzzleManager::OnClickListItem(PuzzleItemListItem& cell) {
  if (!cell.Data->Item().IsCompleteSetItem()) SelectTab(puzzle->FindSetTab(cell.Data->name));
}

void PuzzleManager::ReadyItems(ItemGroupData& group) {
  Node& model = *puzzle->currentModel;
  Node& root = *group.rootTransform;
  // Read before LeaveTab, which resets the rotation of a set. This way the new tab opens facing
  // the same quarter turn as the old one; the first tab takes its direction from the model.
  const int direction = DirectionOf(currentItemGroup ? *currentItemGroup->rootTransform : model);
  LeaveTab();
  currentItemGroup = &group;
  Log::Warning("ReadyItems. name: {}, items: {}, dir: {}", group.name, group.items.size(), direction);
  ui->modelName->SetText(group.IsSubGroup() ? model.name + "/" + root.name : model.name);

  puzzle->ground->SetActive(true);
  if (group.IsSubGroup()) {
    for (Node* child : model.Children()) {
      // Children that are already inactive are not noted, since LeaveTab switches on everything in
      // hiddenForSet and would otherwise reveal them.
      if (!child->IsActive() || child == &root) continue;
      hiddenForSet.emplace_back(child);
      child->SetActive(false);
    }
    // Done before the set's root gets its own rotation below, because turning the parent
    // afterwards would carry the set along.
    model.SetRotation(NoRotation);
  }
  root.SetActive(true);
  for (PuzzleItem* item : group.items) {
    item->RollbackMaterials();
    item->GetNode().SetActive(true);
    snapHandler->AddTarget(*item);
  }

  cameraHandler->SetTarget(root);
  // RestingRotation reads currentDirection, so it has to be set first.
  currentDirection = direction;
  root.SetRotation(RestingRotation());
  FrameTab();
  // Takes the old tab's cells away before UpdateItems refreshes the list. The pieces' rectangles
  // are then up to date when FillTray creates the new cells.
  ui->itemList->ShowList({});
  UpdateItems();
  FillTray();
  UpdateTabs();
}

void PuzzleManager::LeaveTab() {
  cameraHandler->Release();
  // A running search walks through the tray's kinds and turns the current tab, both of which are
  // about to change.
  hintSearch.Stop();
  snapHandler->Clear();
  for (const Ref<Node>& node : std::exchange(hiddenForSet, {})) node->SetActive(true);
  if (!currentItemGroup) return;
  // A set is hidden as one node and its pieces stay active inside it. The whole model's pieces are
  // hidden one by one instead, as its root must stay active for the sets below it.
  // currentItemGroup is left as it is, for the caller to replace or clear.
  if (PuzzleItem* set = currentItemGroup->item) {
    set->ResetRotation();
    set->RollbackMaterials();
    set->GetNode().SetActive(false);
    return;
  }
  for (const PuzzleItem* item : currentItemGroup->items) item->GetNode().SetActive(false);
}

Quat PuzzleManager::RestingRotation() const {
  // Direction 2, for example, adds 180 degrees about the up axis to the rotation that the group
  // started with.
  return currentItemGroup->rootRotation * AngleAxis(90.0f * currentDirection, AxisUp);
}

// Needs an open tab. The root is set to its exact quarter turn for the picture and then put back,
// so a turn in progress goes on from where it was. The tray look must be rolled back only after
// the picture has been drawn.
std::shared_ptr<Texture> PuzzleManager::DrawPicture(PuzzleItem& item, int size) {
  Node& root = *currentItemGroup->rootTransform;
  const Quat rotation = root.LocalRotation();
  root.SetRotation(RestingRotation());
  item.SetThumbnailColor();
  std::shared_ptr<Texture> picture = PuzzleThumbnailGenerator::GenerateThumbnail(item.GetNode(), size, size);
  item.RollbackMaterials();
  root.SetLocalRotation(rotation);
  return picture;
}

void PuzzleManager::FrameTab() {
  // The whole model uses the camera stored with the diorama, while a set is fitted to the screen
  // from its own size and centre.
  if (!IsCurrentSubGroup()) return LoadCameraSettings();
  const Vec3 center =
      cameraHandler->UpdateOrthographicSize(*currentItemGroup->rootTransform, SubsetPadding, true);
  cameraHandler->FocusCamera(center, ViewportPuzzleCenterPosition);
}

void PuzzleManager::LoadCameraSettings() {
  Log::Warning("LoadCameraSettings()");
  // Sets the size outright instead of multiplying it, so repeated calls don't add up.
  Camera::Main()->orthographicSize = CameraSize();
  Camera::Main()->GetNode().SetPosition(Data->cameraPosition);
}

void PuzzleManager::FillTray() {
  std::vector<PuzzlePieceData*> kinds;
  for (const PuzzleItem* item : currentItemGroup->items) {
    if (item->pieceData && item->pieceData->Count() > 0) kinds.push_back(item->pieceData);
  }
  ui->itemList->ShowList(kinds);

  // The list has just been rebuilt, so the hinted piece's cell must be looked up again. It is null
  // when that piece has no cell in this tab, and the hint itself stays in force.
  highlightListItem = highlightItem ? ui->FindListItem(*highlightItem) : nullptr;
  if (highlightListItem) highlightListItem->Highlight(true);
  if (PuzzleItemListItem* cell =
          justCompletedSubsetItem ? ui->FindListItem(*justCompletedSubsetItem) : nullptr) {
    // Reached when a set has been finished and its cell is in the new tray.
    // justCompletedSubsetItem is kept until StopShinyItem or the next placement.
    cell->ResetTexture();
    ui->itemList->SnapTo(*cell);
    cell->PlayCompleteSubsetFx();
  }
}

void PuzzleManager::UpdateItems() {
  // The camera handler can still call this after completion, when no tab is open.
  if (!currentItemGroup) return;
  currentDirection = DirectionOf(*currentItemGroup->rootTransform);
  for (PuzzleItem* item : currentItemGroup->items) item->UpdateRect();
  ui->itemList->UpdateList();
}

void PuzzleManager::UpdateTabs() {
  ui->setItemTabButtonList->UpdateList();
  // A finished set returns to the whole model by itself.
  ui->nextTabButton->GetNode().SetActive(!IsCurrentSubGroup() && currentItemGroup->IsCompleted());
}

void PuzzleManager::PlaceItem(PuzzleItem& item) {
  // Looked up before anything changes, so a piece without a cell leaves the puzzle as it was.
  PuzzleItemListItem* cell = ui->FindListItem(item);
  if (!cell) return Log::Error("listItem is null..!?");
  // Any placement ends the hint, even that of a different piece.
  if (highlightListItem) highlightListItem->Highlight(false);
  highlightItem = nullptr;
  highlightListItem = nullptr;

  isStateChanged = true;
  // Must come before the updates below, since the list, the tabs and the group's completion all
  // depend on this piece counting as placed.
  item.Complete();
  Bounce(item.GetNode());
  PlayPlaceFx(item.GetNode());
  SoundManager::PlaySfx(SfxClip::dragEnd);
  UpdateItems();
  cell->CheckComplete();
  UpdateTabs();

  // The whole model's group has no item, so this becomes null there too, as it does after each
  // placement that doesn't finish a set.
  justCompletedSubsetItem = currentItemGroup->IsCompleted() ? currentItemGroup->item : nullptr;
  if (justCompletedSubsetItem) Start(PlaySubsetCompleteEffect());
  // A piece inside a set doesn't change the overall progress. CheckComplete comes last because it
  // may close the tab that the lines above use.
  if (item.IsSubItem()) return;
  UpdateProgress();
  CheckComplete();
}

void PuzzleManager::PlayPlaceFx(const Node& target) {
  EffectManager::Instance()->PlayPlaceFx(target, totalBounds);
}

void PuzzleManager::ShowReplacableItem(const ReplaceItemData& row, bool visible) {
  if (const Node* shown = puzzle->ShowReplacableItem(row, visible)) PlayPlaceFx(*shown);
}

void PuzzleManager::UpdateProgress() {
  ui->UpdateProgress(puzzle->CompletedCount(), puzzle->TotalCount());
}

/// Lets the finished set stand for a moment before the tray returns to the whole model.
Routine PuzzleManager::PlaySubsetCompleteEffect() {
  // Remembered so that, after the wait, it can be compared with the open tab. If the player has
  // moved on by then, that choice is respected.
  const ItemGroupData* set = currentItemGroup;
  puzzle->CompleteSubsetCloneIf(*set);
  cameraHandler->SetEnabled(false);
  co_await Seconds(1);
  // Meanwhile the player may have gone on to another tab, or even finished the diorama.
  if (puzzle->IsAllCompleted() || snapHandler->isBusy.Get()) co_return;
  cameraHandler->SetEnabled(true);
  if (currentItemGroup == set) SelectAllTab();
}

void PuzzleManager::CheckComplete() {
  if (!puzzle->IsAllCompleted()) return;
  // LeaveTab needs the group that is cleared right after it. It also hides the tab's pieces, which
  // is why ShowAllItems has to follow.
  LeaveTab();
  currentItemGroup = nullptr;
  puzzle->ShowAllItems();
  cameraHandler->SetTarget(*puzzle->currentModel);
  cameraHandler->SetSnapMode(false);
  UpdateCompleteUI();
  Start(CompletionShow::PlayCompleteEffect(*this));

  SaveCompletionIf();
  // Logged after the save, so that the count in seq can include this diorama.
  AnalyticsManager::LogEventCustom("diorama_complete",
                                   {{"id", Data->ID}, {"seq", PlayData::GetCompleteCount()}});
}

/// A diorama of another level is recorded when the player leaves.
void PuzzleManager::SaveCompletionIf() {
  const DioramaInfo* info = DioramaInfo::Find(Data->ID);
  if (!info || info->requiredLevel != PlayData::Level.Get()) return;
  // The record and its rewards are made before the level is raised, and AutoSave comes last so
  // that it covers all of them.
  SaveState(true);
  PlayData::LevelUpIf(info->requiredLevel);
  PlayData::AutoSave();
}

void PuzzleManager::UpdateCompleteUI() {
  ui->itemPanel->SetActive(false);
  ui->ShowProgress(false);
  ui->ShowHintButton(false);
  ui->ShowShareButton(true);
}

void PuzzleManager::ShowSpecialItemListIf() {
  ui->ShowSpecialItemList(PointersTo<const SpecialItemData>(puzzle->specialItemDataList));
}

void PuzzleManager::UseHint() {
  // highlightItem stays set until the next placement, so pressing the button again in the meantime
  // doesn't spend a second hint.
  if (!currentItemGroup || currentItemGroup->IsCompleted() || highlightItem || hintSearch.IsRunning()) return;
  if (snapHandler->isBusy.Get()) return;
  if (PlayData::Hints.Get() <= 0) {
    const auto watch = [this] {
      // The advert leads straight to the search, so the stock of hints is neither raised nor
      // lowered.
      WatchAdvert("i_ads_reward_hint", {this, &PuzzleManager::FindItemAndHighlight});
    };
    PopupManager::Instance()->Confirm(Locale::Get("ui.popup.no_hint.title"),
                                      Locale::Get("ui.popup.no_hint.msg"), "", "", {this, watch});
    return;
  }
  // Spent and saved before the search starts, so ending the game during the search doesn't bring
  // the hint back.
  PlayData::Hints.Set(PlayData::Hints.Get() - 1);
  PlayData::SaveData();
  FindItemAndHighlight();
}

void PuzzleManager::FindItemAndHighlight() {
  // The tab may have closed while an advert was running. The handle lets LeaveTab stop the search
  // and UseHint refuse a second one.
  if (currentItemGroup) hintSearch = Start(SearchForHint());
}

// Takes the kinds in tray order and looks at each from up to four sides, stopping at the first
// visible piece not yet placed. Starting at 0 degrees, the turns lead to 90, 180, 270 and 360, so
// a kind without a match leaves the view where it began.
Routine PuzzleManager::SearchForHint() {
  for (const PuzzlePieceData* kind : ui->itemList->GetDataList()) {
    if (!kind->Item().IsPlacable()) continue;
    for (int turn = 0; turn < PuzzlePieceData::DirectionCount; ++turn) {
      for (PuzzleItem* item : kind->items) {
        if (!item->isVisible || item->isCompleted) continue;
        Highlight(*item);
        co_return;
      }
      const RoutineHandle turning =
          cameraHandler->DoRotate(currentItemGroup->rootTransform->EulerAngles().y + 90);
      // Waits for the turn to end, so the next check doesn't judge visibility from a half-turned
      // model.
      co_await turning;
    }
  }
}

void PuzzleManager::Highlight(PuzzleItem& item) {
  highlightListItem = ui->FindListItem(item);
  // Without a cell neither the piece nor highlightItem is touched, so a later hint is not blocked.
  if (!highlightListItem) return Log::Error("listItem is null..!?");
  highlightItem = item;
  item.Highlight(HighlightMaterial, HintPulseDuration);
  highlightListItem->Highlight(true);
  ui->itemList->SnapTo(*highlightListItem);
}

void PuzzleManager::StopShinyItem() {
  // Cleared even when the set has no cell in the present tray, so FillTray doesn't play its effect
  // again.
  const Ref<PuzzleItem> set = std::exchange(justCompletedSubsetItem, nullptr);
  if (PuzzleItemListItem* cell = set ? ui->FindListItem(*set) : nullptr) cell->DoShiny(false);
}

void PuzzleManager::StartSubsetTutorial(const PuzzleItemListItem& listItem) {
  Log::Info("StartSubsetTutorial: {}", listItem.Data->name);
  const SetItemTabButton& tab =
      *ui->setItemTabButtonList->GetList().at(puzzle->FindSetTab(listItem.Data->name));
  // Scrolls to the tab before the tutorial is given its node.
  ui->setItemTabButtonList->SnapTo(tab);
  tutor->StartSubsetTutorial(tab.GetNode());
}

void PuzzleManager::StopSubsetTutorial() {
  tutor->StopSubsetTutorial();
}

void PuzzleManager::SaveState(bool forceSave) {
  // While the player's data isn't loaded, the flag stays raised and OnFrame tries again in the
  // next frame. Past this line Data and the puzzle are used unchecked, so both must exist whenever
  // the flag or forceSave is true.
  if (!PlayData::IsLoaded() || !(forceSave || isStateChanged)) return;
  const std::string& id = Data->ID;
  const std::string text = QMUtility::SerializeToString(puzzle->PlacedFlags());
  Log::Warning("save .. {}", text);

  // Read before SetState changes it. The rewards belong to the step from incomplete to complete,
  // so saving a finished diorama again gives nothing more.
  const bool wasComplete = PlayData::IsCompleteDiorama(id);
  PlayData::SetState(id, puzzle->Progress(), text);
  if (!wasComplete && PlayData::IsCompleteDiorama(id)) {
    if (id == GameData::Instance().FirstTutorialPuzzle) {
      PlayData::SetTutorialComplete(TutorialProgress::CompleteFirstPuzzle);
    }
    PlayData::AddCompleteRewards(id);
  }
  isStateChanged = false;
}

void PuzzleManager::SaveProgress() {
  // SaveState only updates the player's state in memory, and AutoSave is what passes it on to be
  // stored.
  SaveState(false);
  PlayData::AutoSave();
}

void PuzzleManager::Leave() {
  if (snapHandler->isBusy.Get()) return;
  SaveProgress();
  LoadScene(SceneSwitch::MainScene);
}

void PuzzleManager::Restart() {
  // Keeps OnFrame, OnPause and OnQuit from recording anything while the scene changes. What
  // earlier frames have recorded remains.
  isStateChanged = false;
  LoadScene(SceneSwitch::PuzzleScene);
}

void PuzzleManager::LoadScene(const std::string& sceneName) {
  Start(SceneSwitch::InPlace(sceneName));
}

void PuzzleManager::ForceComplete() {
  if (!puzzle || puzzle->IsAllCompleted()) return;
  tutor->Stop();
  puzzle->CompleteAll();
  // Raised before CheckComplete, so that a diorama which isn't saved there is still recorded by
  // the next OnFrame.
  isStateChanged = true;
  UpdateProgress();
  CheckComplete();
}

void PuzzleManager::ForceSubsetComplete() {
  if (!IsCurrentSubGroup() || snapHandler->isBusy.Get()) return;
  // For a set's pieces PlaceItem returns before CheckComplete, so the group stays open throughout
  // the loop. The last piece starts the set's completion effect, which changes the tab only after
  // its wait.
  for (PuzzleItem* item : currentItemGroup->items) {
    if (!item->isCompleted) PlaceItem(*item);
  }
}

}  // namespace kestrapine
