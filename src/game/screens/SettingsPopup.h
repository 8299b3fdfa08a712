#pragma once

#include <vector>

#include "game/ui/Popup.h"

namespace kestrapine {

class Toggle;
class ToggleGroup;

/// The player's options, each stored as it changes, and the service buttons. `SettingsView` builds it.
class SettingsPopup : public Popup {
 public:
  Ref<Toggle> bgmToggle;
  Ref<Toggle> sfxSoundToggle;
  Ref<Toggle> useNotificationToggle;
  Ref<Toggle> vibrationToggle;
  /// One toggle for each `GraphicSetting`, and for each of `Locale::availableLanguage`, in their order.
  Ref<ToggleGroup> graphicsToggleGroup;
  Ref<ToggleGroup> languageToggleGroup;

  Ref<Button> loadButton;
  Ref<Button> saveButton;
  Ref<Button> importButton;
  Ref<Button> showNoticeButton;
  Ref<Button> reviewButton;
  Ref<Button> bugReportButton;
  Ref<Button> termsOfserviceButton;
  Ref<Button> privacyButton;
  /// The Korean community's page, and everyone else's.
  Ref<Button> cafeButton;
  Ref<Button> facebookButton;
  Ref<Label> versionText;

 protected:
  void OnCreated() override;

 private:
  void WireOptions();
  void WireButtons();
  void SetVisibleByLocale();

  /// Runs the action once the player is signed in to the game service, which the editor host does not need.
  void WhenSignedIn(const Callback<>& action);
  void SaveToCloud();
  void LoadFromCloud();
  void LoadCloudData();
};

}  // namespace kestrapine
