/*
 * Runs the loading scene from its first frame until the next scene may take over. The game's data
 * is read first, and damage found there ends in a message instead of a start. With no scene asked
 * for, a first one is chosen and requested through SceneSwitch; otherwise a poster fades in while
 * a routine starts the services, loads the scene and shows the progress. The loaded scene is held
 * back until the overlay has been told to cover the screen and has had its time to do so.
 */
#include "game/app/LoadingScreenManager.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/StateAnimator.h"
#include "game/app/ServiceStartUp.h"
#include "game/data/GameData.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayData.h"
#include "game/services/AnalyticsManager.h"
#include "game/text/Locale.h"
#include "game/text/StringData.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SceneSwitch.h"

namespace kestrapine {
namespace {

constexpr float IconFadeDuration = 1;
constexpr float ProgressInterval = 0.1f;
constexpr float AlmostDone = 0.97f;

}  // namespace

void LoadingScreenManager::OnCreated() {
  poster.icon->SetAlpha(0);
  logoAnimator->SetEnabled(false);
}

void LoadingScreenManager::OnFirstFrame() {
  try {
    // Data comes before StartGame, because choosing the first scene reads GameData. StartGame
    // stands outside the try, so this handler covers damage found in Initialize alone.
    GameDataManager::Instance()->Initialize();
  } catch (const DamagedAsset& fault) {
    return CannotStart(fault.what());
  }
  StartGame();
}

void LoadingScreenManager::CannotStart(const std::string& fault) {
  // When the texts themselves are damaged, English has to do.
  const bool hasTexts = StringData::IsExist("ui.popup.error.cannot_start");
  const std::string title =
      hasTexts ? Locale::Get("ui.popup.error.cannot_start.title") : "The game can't start";
  const std::string message =
      hasTexts ? Locale::Get("ui.popup.error.cannot_start") : "A file of the game is damaged.";
  Popup& popup = PopupManager::Instance()->Alert(title, message + "\n\n" + fault, {this, Application::Quit});
  if (!hasTexts) popup.closeButtonText->SetText("OK");
}

void LoadingScreenManager::StartGame() {
  if (SceneSwitch::SceneNameToLoad().empty()) return ChooseFirstScene();
  LoadDioramaIcon();
  Start(LoadAsync(SceneSwitch::SceneNameToLoad()));
}

void LoadingScreenManager::LoadDioramaIcon() {
  poster.ShowAnyDiorama();
  poster.icon->FadeTo(1, IconFadeDuration);
}

void LoadingScreenManager::ChooseFirstScene() {
  if (PlayData::IsTutorialComplete(TutorialProgress::CompleteFirstPuzzle)) {
    return SceneSwitch::ThroughLoadingScreen(SceneSwitch::MainScene);
  }
  PlayData::SelectedDioramaID = GameData::Instance().FirstTutorialPuzzle;
  SceneSwitch::ThroughLoadingScreen(SceneSwitch::PuzzleScene);
  AnalyticsManager::LogEvent("diorama_enter", "id", PlayData::SelectedDioramaID);
}

// The name is taken by value because a coroutine keeps such parameters in its own frame, while a
// reference could dangle after the first suspension.
Routine LoadingScreenManager::LoadAsync(std::string sceneName) {
  Log::Info("<color=yellow>LoadAsync time: {:.2f}</color> scene: {}", Time::UnscaledNow(), sceneName);
  loadingText->SetText("LOADING...");
  co_await NextFrame();
  fadeOverlay->FadeTo(0, fadeDuration).SetUnscaled();
  co_await ServiceStartUp::Initialize();

  const std::shared_ptr<SceneLoad> asyncOperation = Scenes::LoadAsync(sceneName);
  // Activation is withheld, so the loop waits for HeldProgress rather than for a finished load.
  asyncOperation->allowActivation = false;
  while (asyncOperation->progress < SceneLoad::HeldProgress) {
    co_await NextFrame();
    if (progressBar->fillAmount != asyncOperation->progress) {
      progressBar->fillAmount = asyncOperation->progress;
      UpdateLoading(asyncOperation->progress);
    }
    co_await Seconds(ProgressInterval);
  }
  logoAnimator->SetEnabled(true);
  // Changes the label alone, to 97%; the bar keeps its last value until it is filled a frame
  // later.
  UpdateLoading(AlmostDone);
  co_await NextFrame();

  progressBar->fillAmount = 1;
  loadingText->SetText("LOAD COMPLETE!");
  co_await Seconds(waitOnLoadEnd);
  fadeOverlay->FadeTo(1, fadeDuration).SetUnscaled();
  // As long as the fade, so that the scenes change behind the overlay.
  co_await Seconds(fadeDuration);
  asyncOperation->allowActivation = true;
  Log::Info("<color=yellow>LoadAsync done time: {:.2f}</color>", Time::UnscaledNow());
}

void LoadingScreenManager::UpdateLoading(float progress) {
  // The cast cuts the fraction off: 0.456 shows as 45%.
  loadingText->SetText(fmt::format("LOADING... {}%", static_cast<int>(progress * 100)));
  Log::Info("{}", loadingText->Text());
}

}  // namespace kestrapine
