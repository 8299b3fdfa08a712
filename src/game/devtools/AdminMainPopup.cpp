/*
 * Shows a grid of developer tools that change the player's progress or test an advert. One table
 * drives it: Build makes a button from each row and connects the row's function to it. The tools
 * work on the global PlayData, and those that change it also store it or reset the save file.
 */
#include "game/devtools/AdminMainPopup.h"

#include "game/data/GameData.h"
#include "game/player/PlayData.h"
#include "game/screens/GameManager.h"
#include "game/screens/MainUI.h"
#include "game/services/AdsManager.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SceneSwitch.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float ToastDuration = 1.5f;
constexpr int HintsAdded = 9;

// Sets the value before saving, so that the save holds the new one, then shows it, such as "level
// up: 5".
void SetAndTell(Observable<int>& state, int value, const char* what) {
  state.Set(value);
  PlayData::SaveData();
  PopupManager::Instance()->ShowMessage(fmt::format("{}: {}", what, value), ToastDuration);
}

void SetLevel(int level, const char* what) {
  SetAndTell(PlayData::Level, level, what);
  // The main screen's button locks are refreshed by hand after a level change.
  GameManager::Instance()->ui->UpdateMainButtonLock();
}

void UpLevel() {
  SetLevel(PlayData::CurrentLevel() + 1, "level up");
}

void DownLevel() {
  // Level 1 is the floor: there the button does nothing, with no save and no message.
  if (PlayData::CurrentLevel() > 1) SetLevel(PlayData::CurrentLevel() - 1, "level down");
}

void AddHints() {
  // With 3 hints this gives 12. The button's caption spells the 9 out itself, so both must change
  // together.
  SetAndTell(PlayData::Hints, PlayData::Hints.Get() + HintsAdded, "hint added");
}

void RemoveHints() {
  SetAndTell(PlayData::Hints, 0, "hint removed");
}

void ResetTutorial() {
  PlayData::RemoveState(GameData::Instance().FirstTutorialPuzzle);
  PlayData::SetTutorial(TutorialProgress::NotStarted);
  PlayData::SaveData();
  // Loaded after the save, so that the main scene starts from the reset tutorial.
  GameManager::Instance()->LoadScene(SceneSwitch::MainScene);
}

void ResetSaveFile() {
  // The state in memory is cleared as well as the file, before the scene is loaded again.
  PlayData::Clear();
  PlayData::ResetSaveFile();
  GameManager::Instance()->LoadScene(SceneSwitch::MainScene);
}

void ShowRewardedAds() {
  PopupManager* popups = PopupManager::Instance().Get();
  const auto onWatched = [popups] { popups->Alert("보상 광고 테스트 성공", "보상 광고 시청 완료!"); };
  const auto onError = [popups](const std::string& code) {
    popups->AlertError(code, nullptr, "error." + code + ".title");
    // Asks for a new advert after a failure, so that the test can be tried again.
    AdsManager::Instance()->CreateAndLoadRewardedAd();
  };
  AdsManager::Instance()->ShowRewardedAd({popups, onWatched}, {popups, onError});
}

struct Tool {
  const char* name;
  const char* caption;
  // A plain function pointer, which lets the table below be constexpr; a tool therefore takes no
  // state from the popup.
  void (*use)();
  ButtonKind kind = ButtonKind::Secondary;
};

// The size must match the rows: an eighth row does not compile, but a row removed without lowering
// the 7 leaves a Tool with null name, caption and function.
constexpr std::array<Tool, 7> Tools{
    {{"upLevelButton", "Level +1", UpLevel},
     {"downLevelButton", "Level -1", DownLevel},
     {"addHintsButton", "Hints +9", AddHints},
     {"removeHintsButton", "No hints", RemoveHints},
     {"resetTutorialButton", "Reset tutorial", ResetTutorial, ButtonKind::Primary},
     {"resetSaveFileButton", "Reset save", ResetSaveFile, ButtonKind::Primary},
     {"showRewardedAdsButton", "Test advert", ShowRewardedAds}}};

}  // namespace

void AdminMainPopup::Build(Node& node) {
  node.name = "AdminMainPopup";
  auto& popup = node.Add<AdminMainPopup>();
  Node& card = DialogFrame::BuildCard(popup);
  DialogFrame::AddTitle(card).SetText("Developer tools");
  Node& grid = Widgets::AddGrid(card, "tools", Place::Height(0), 2, Theme::ButtonHeight);
  for (const Tool& tool : Tools) {
    Button& button = Widgets::AddButton(grid, tool.name, Place(), "", tool.kind);
    Widgets::CaptionOf(button).SetText(tool.caption);
    button.onClick.Connect(&popup, tool.use);
  }
  DialogFrame::AddCornerCloseButton(popup, card);
}

}  // namespace kestrapine
