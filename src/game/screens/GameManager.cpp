/*
 * Starts the main scene and leads from it into the puzzles. `OnCreated` sets up the services and
 * hooks; `OnFirstFrame` then starts the music and either enters the first tutorial puzzle or fills
 * the catalogue. The scene holds at most one player diorama, which each load reuses until
 * `ClearMyDiorama` removes it.
 */
#include "game/screens/GameManager.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "game/audio/SoundManager.h"
#include "game/base/TransformHelper.h"
#include "game/catalogue/DioramaListItem.h"
#include "game/catalogue/DioramaListUIPanel.h"
#include "game/cloud/GameServiceManager.h"
#include "game/contest/ContestGalleryUI.h"
#include "game/data/GameData.h"
#include "game/data/GameDataManager.h"
#include "game/diorama/LightEnvManager.h"
#include "game/diorama/MyDiorama.h"
#include "game/models/ThumbnailGenerator.h"
#include "game/notices/NetworkTimeSynchronizer.h"
#include "game/online/DBManager.h"
#include "game/player/PlayData.h"
#include "game/puzzle/PuzzleManager.h"
#include "game/screens/MainUI.h"
#include "game/screens/SettingsView.h"
#include "game/services/AnalyticsManager.h"
#include "game/text/Locale.h"
#include "game/ui/BackButtonHandler.h"
#include "game/ui/CaptureAndBlurUI.h"
#include "game/ui/DebugConsole.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SceneSwitch.h"

namespace kestrapine {
namespace {

constexpr float ReviewDelay = 1;

void StartMusic() {
  SoundManager& sound = *SoundManager::Instance();
  // Both switches are copied from the save before playback, so that the music starts under the
  // player's own settings.
  sound.MusicOn = PlayData::Data().bgmOn;
  sound.SfxOn = PlayData::Data().sfxOn;
  sound.PlayBGM(BGMClip::BGM_main, SoundStartMode::Immediately);
}

void CheckAttendanceOnce() {
  // Unhooks itself first, so a later synchronisation does not check the attendance again.
  NetworkTimeSynchronizer::onSynced = nullptr;
  if (PlayData::CheckAttendance()) PlayData::RefillHint();
}

void OpenReviewPage() {
  AnalyticsManager::LogEvent("review_open");
  Device::OpenUrl(GameData::ReviewURL());
  PlayData::Data().reviewed = true;
  PlayData::SaveData();
}

}  // namespace

void GameManager::LoadDiorama(const std::string& id) {
  Log::Info("LoadDiorama: {}", id);
  if (const Ref<DioramaListItem> awaited = ui->ListUIPanel().waitingListItem) {
    // While a cell is awaited, any other ID is logged and dropped. The awaited one completes the
    // tutorial step and goes on to open its puzzle.
    if (awaited->Data.ID != id) return Log::Info("waitingListItem: {}", awaited->Data.ID);
    PlayData::SetTutorialComplete(TutorialProgress::SelectDiorama);
  }
  PlayData::SelectedDioramaID = id;
  LoadScene(SceneSwitch::PuzzleScene);
  AnalyticsManager::LogEvent("diorama_enter", "id", id);
}

void GameManager::LoadScene(const std::string& sceneName) {
  PlayData::time = Time::UnscaledNow();
  Start(SceneSwitch::InPlace(sceneName));
}

void GameManager::RequestReview(Callback<> onClose) {
  Start(AskForReview(std::move(onClose)));
}

MyDiorama& GameManager::LoadMyDiorama(const MyDioramaData& myDioramaData) {
  // The same object serves later loads, so a caller may use the returned reference only until
  // `ClearMyDiorama`.
  if (!myDiorama) myDiorama = MyDiorama::Create();
  myDiorama->Load(myDioramaData);
  return *myDiorama;
}

void GameManager::ClearMyDiorama() {
  if (!myDiorama) return;
  // The member is emptied as the node is removed, so the next load creates a new diorama and a
  // second clear returns early.
  TransformHelper::Remove(std::exchange(myDiorama, nullptr)->GetNode());
  LightEnvManager::Instance()->Clear();
}

void GameManager::ShowContestEntry(const ContestEntryData& data, const EntrySelection& selection) {
  // The panels must switch before the diorama loads: a panel clears the scene's diorama as it
  // hides, and would take the new entry with it.
  ui->ShowMainPanel(MainPanel::ContestEntry);
  ui->Panel<ContestGalleryUI>(MainPanel::ContestEntry)->Show(data, selection);
  LoadMyDiorama(data.dioramaData);
}

void GameManager::OnCreated() {
  Singleton::OnCreated();
  DebugConsole::Install();
  GameDataManager::Instance()->Initialize();
  GameServiceManager::Instance()->Initialize();
  DBManager::Instance()->Initialize();
  CaptureAndBlurUI::InitCameras();
  ThumbnailGenerator::Initialize(*thumbnailCamera);
  BackButtonHandler::Instance()->onNoMoreToClose = {this, &GameManager::ConfirmExit};
  // Set here, ahead of the first frame; the handler stays until the first synchronisation calls
  // it.
  NetworkTimeSynchronizer::onSynced = {&Scenes::PersistentRoot(), CheckAttendanceOnce};
}

void GameManager::OnFirstFrame() {
  const Ref<PopupManager> popups = PopupManager::Instance();
  popups->Rehearse(popups->alertPopupPrefab);
  popups->Rehearse(SettingsView::Build);
  StartMusic();
  if (PlayData::IsLoaded()) PlayData::AutoSave();
  // A first puzzle that cannot be opened has been reported; the catalogue is the way on from there.
  const std::string& first = GameData::Instance().FirstTutorialPuzzle;
  // Until the first puzzle is complete, a start goes straight into it, and neither the catalogue
  // nor the review request below is reached.
  if (!PlayData::IsTutorialComplete(TutorialProgress::CompleteFirstPuzzle) &&
      !PuzzleManager::Unopenable.contains(first))
    return LoadDiorama(first);

  ui->ListUIPanel().InitList();
  // Reading the flag also resets it, so one request gives one popup. When the tutorial returns
  // above, the flag stays set.
  if (std::exchange(PlayData::ShowReviewPopup, false)) RequestReview();
}

void GameManager::ConfirmExit() {
  PopupManager::Instance()->Confirm(Locale::Get("ui.popup.exit.title"), Locale::Get("ui.popup.exit.msg"), "",
                                    "", {this, Application::Quit});
}

// `onClose` is taken by value because the routine is still waiting out its one second after
// `RequestReview` has returned. It is handed to the popup, next to the action that opens the
// review page.
Routine GameManager::AskForReview(Callback<> onClose) {
  co_await Seconds(ReviewDelay);
  AnalyticsManager::LogEvent("review_request");
  PopupManager::Instance()->Confirm(Locale::Get("ui.tutorial.reviewTitle"), Locale::Get("ui.tutorial.review"),
                                    Locale::Get("ui.btn.review"), "", {this, OpenReviewPage}, onClose);
}

}  // namespace kestrapine
