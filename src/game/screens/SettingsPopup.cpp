/*
 * Connects the controls of the settings dialog to the save data and the game's services.
 * `OnCreated` first sets the toggles to the stored options, then wires the buttons, the version
 * text and the buttons that depend on the language. A changed option passes through `Store`, which
 * writes the save only when the value is new, while the language goes to `Locale` instead. The
 * cloud buttons go through `WhenSignedIn`, which signs the player in before it runs their action.
 */
#include "game/screens/SettingsPopup.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/audio/SoundManager.h"
#include "game/base/GraphicSettingManager.h"
#include "game/cloud/GameServiceManager.h"
#include "game/cloud/ImportSaveDataPopup.h"
#include "game/data/GameData.h"
#include "game/player/PlayData.h"
#include "game/screens/BugReport.h"
#include "game/services/AnalyticsManager.h"
#include "game/text/Locale.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SceneSwitch.h"

namespace kestrapine {
namespace {

/// Saves, and says so, when that changes the option.
template <class T>
bool Store(T SaveData::*option, T value) {
  // The exchange writes the new value and hands back the old one for the comparison. With `bgmOn`
  // already true, storing true returns false and no save is written.
  if (std::exchange(PlayData::Data().*option, value) == value) return false;
  PlayData::SaveData();
  return true;
}

void OnBgmToggleChanged(bool isOn) {
  SoundManager& sound = *SoundManager::Instance();
  // Set before `Store` and the calls below, so a track that starts here starts with music already
  // on.
  sound.MusicOn = isOn;
  // An unchanged option ends here, so the track that is playing does not start over.
  if (!Store(&SaveData::bgmOn, isOn)) return;
  // The track depends on the scene under the popup. In a scene other than these two, switching
  // music on starts nothing here.
  const std::string& scene = Scenes::Root().name;
  if (!isOn) {
    sound.StopBGM();
  } else if (scene == SceneSwitch::MainScene) {
    sound.PlayBGM(BGMClip::BGM_main, SoundStartMode::Immediately);
  } else if (scene == SceneSwitch::PuzzleScene) {
    sound.PlayRandomPuzzleBGM(SoundStartMode::Immediately);
  }
}

void OnSfxToggleChanged(bool isOn) {
  SoundManager::Instance()->SfxOn = isOn;
  Store(&SaveData::sfxOn, isOn);
}

void OnUseNotificationChanged(bool isOn) {
  Store(&SaveData::useNotification, isOn);
}

void OnVibrationChanged(bool isOn) {
  Store(&SaveData::useVibration, isOn);
}

void OnGraphicsToggleSelected(int position) {
  // The position is the enum's value, so the toggles must stand in the order of `GraphicSetting`.
  const auto setting = static_cast<GraphicSetting>(position);
  Store(&SaveData::graphicSetting, setting);
  // Applied even when `Store` found nothing new.
  GraphicSettingManager::Instance()->ChangeGraphicSetting(setting);
}

void OnLanguageToggleSelected(int position) {
  // The locale has to change before the event goes out, because listeners such as
  // `SetVisibleByLocale` read `currentLanguage`. A position outside the list makes `at` throw.
  Locale::SetLocale(Locale::availableLanguage.at(position));
  Locale::SendLanguageChangeEvent();
}

void WireSwitch(Toggle& toggle, bool isOn, void (*onChanged)(bool)) {
  // Set silently and before the handler is connected, so that opening the popup does not count as
  // a change by the player.
  toggle.SetOnSilently(isOn);
  toggle.onChanged.Connect(&toggle, onChanged);
}

/// Choices are named by their position in the group.
void WireChoice(const ToggleGroup& group, int chosen, void (*onSelected)(int)) {
  // Positions follow the order in which the subtree is walked, so it must match the order of the
  // enum or list behind the group.
  int position = 0;
  for (Toggle* toggle : group.GetNode().GetAllInSubtree<Toggle>()) {
    toggle->SetOnSilently(position == chosen);
    // A change of choice can report two toggles. Going from 1 to 3, toggle 1 reports off and is
    // ignored, and toggle 3 reports on and calls `onSelected(3)`.
    toggle->onChanged.Connect(toggle, [onSelected, position](bool isOn) {
      if (isOn) onSelected(position);
    });
    ++position;
  }
}

void WireLink(Button& button, const std::string& url) {
  // The address is captured by value, since the click comes long after the reference has ended.
  button.onClick.Connect(&button, [url] { Device::OpenUrl(url); });
}

}  // namespace

void SettingsPopup::OnCreated() {
  Popup::OnCreated();
  WireOptions();
  WireButtons();
  versionText->SetText("Version " + Application::Settings().version);
  // Called once for the present language; the event below covers later changes.
  SetVisibleByLocale();
  Locale::languageChangeEvent.Connect(this, &SettingsPopup::SetVisibleByLocale);
}

void SettingsPopup::WireOptions() {
  const SaveData& save = PlayData::Data();
  WireSwitch(*bgmToggle, save.bgmOn, OnBgmToggleChanged);
  WireSwitch(*sfxSoundToggle, save.sfxOn, OnSfxToggleChanged);
  WireSwitch(*useNotificationToggle, save.useNotification, OnUseNotificationChanged);
  WireSwitch(*vibrationToggle, save.useVibration, OnVibrationChanged);
  WireChoice(*graphicsToggleGroup, static_cast<int>(save.graphicSetting), OnGraphicsToggleSelected);

  const auto& languages = Locale::availableLanguage;
  // If the current language is not in the list, the search gives the list's size: with five
  // languages that is 5, which matches none of the positions 0 to 4, so no toggle is on.
  WireChoice(*languageToggleGroup, std::ranges::find(languages, Locale::currentLanguage) - languages.begin(),
             OnLanguageToggleSelected);
}

void SettingsPopup::WireButtons() {
  saveButton->onClick.Connect(this, &SettingsPopup::SaveToCloud);
  loadButton->onClick.Connect(this, &SettingsPopup::LoadFromCloud);
  importButton->onClick.Connect(this,
                                [] { PopupManager::Instance()->OpenPopup(ImportSaveDataPopup::Build); });
  showNoticeButton->onClick.Connect(this, [] { PopupManager::Instance()->ShowNoticePopup(true); });
  bugReportButton->onClick.Connect(this, BugReport::Send);
  // This button has two handlers: this one logs the tap, and the link wired below opens the page.
  reviewButton->onClick.Connect(this, [] { AnalyticsManager::LogEvent("review_open"); });

  const GameData& settings = GameData::Instance();
  WireLink(*reviewButton, GameData::ReviewURL());
  WireLink(*termsOfserviceButton, settings.TermsOfserviceURL);
  WireLink(*privacyButton, settings.PrivacyURL);
  WireLink(*cafeButton, settings.CommunityPageURL);
  WireLink(*facebookButton, settings.SocialPageURL);
}

void SettingsPopup::SetVisibleByLocale() {
  // One of the two community buttons is shown at a time.
  const bool isKorean = Locale::currentLanguage == Language::Korean;
  cafeButton->GetNode().SetActive(isKorean);
  facebookButton->GetNode().SetActive(!isKorean);
}

void SettingsPopup::WhenSignedIn(const Callback<>& action) {
  // The editor host runs the action at once, with no waiting popup and no sign-in.
  if (Application::Settings().host == HostKind::Editor) return action();
  PopupManager* popups = PopupManager::Instance().Get();
  popups->ShowWaitingPopup();
  // The callback belongs to the popup manager, so hiding the waiting popup does not hang on this
  // popup staying open. The action carries its own owner, given by the caller.
  GameServiceManager::Instance()->Authenticate({popups, [popups, action](bool success, const Cause& cause) {
                                                  popups->HideWaitingPopup();
                                                  if (success) return action();
                                                  popups->Alert(Locale::Get("ui.popup.error.title"),
                                                                cause.Text());
                                                }});
}

void SettingsPopup::SaveToCloud() {
  WhenSignedIn({this, [] { GameServiceManager::Instance()->Platform().CheckSave(); }});
}

void SettingsPopup::LoadFromCloud() {
  WhenSignedIn({this, &SettingsPopup::LoadCloudData});
}

void SettingsPopup::LoadCloudData() {
  GameServiceManager::Instance()->Platform().LoadCloudData(
      {this, [](const std::optional<std::string>& bytes) {
         PopupManager& popups = *PopupManager::Instance();
         // The bytes only tell whether there is a cloud save; they are not handed to the cloud
         // popup. An empty string still counts as a save, and only a missing value leads to the
         // alert.
         if (bytes) {
           popups.OpenCloudPopup(false);
         } else {
           popups.Alert(Locale::Get("ui.popup.cloud.noclouddata.title"),
                        Locale::Get("ui.popup.cloud.noclouddata.msg"));
         }
       }});
}

}  // namespace kestrapine
