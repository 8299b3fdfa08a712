/*
 * Writes and reads the save as a file in the data folder, signs in through a dialog, and holds the
 * install step that other loaders share. Fetching and applying are separate: LoadCloudData only
 * fills loadedData, and LoadFromCloud later passes that copy to InstallSave, so a fetch has to
 * come first. Outcomes reach the player as alerts, which are skipped while there is no popup
 * manager.
 */
#include "game/cloud/PlatformBase.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/base/PrefsHelper.h"
#include "game/player/ImageUtility.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SceneSwitch.h"

namespace kestrapine {
namespace {

std::filesystem::path SavefilePath() {
  return Application::Settings().dataFolder / "savefile.json";
}

/// An answer may arrive between two scenes, when there is nowhere to show it.
void Alert(const std::string& message, Callback<> onClose = {}) {
  if (const Ref<PopupManager> popups = PopupManager::Instance()) {
    popups->Alert(Locale::Get("ui.settings.cloud"), message, std::move(onClose));
  }
}

/// The text, and the cause below it when there is one.
std::string WithCause(const std::string& key, const Cause& cause) {
  const std::string why = cause.Text();
  return Locale::Get(key) + (why.empty() ? "" : "\n" + why);
}

}  // namespace

void PlatformBase::Authenticate(OnAuthenticated callback) {
  if (authenticated) return callback(true, {});
  waitingForSignIn.push_back(std::move(callback));
  // One dialog serves all who wait: two requests made before it answers leave two callbacks in the
  // list and one dialog open.
  if (!signInDialog) signInDialog = showSignInDialog({this, &PlatformBase::FinishSignIn});
}

void PlatformBase::SignOut() {
  authenticated = false;
  PrefsHelper::Set(SignedInKey, "");
}

void PlatformBase::FinishSignIn(bool success, const Cause& cause) {
  authenticated = success;
  signInDialog = nullptr;
  PrefsHelper::Set(SignedInKey, success ? "t" : "");
  // The list is emptied before the first callback runs, so a callback that asks to sign in again
  // adds to a new list and not to the one being walked. The state above is already up to date by
  // then.
  for (const OnAuthenticated& callback : std::exchange(waitingForSignIn, {})) callback(success, cause);
}

void PlatformBase::CheckSave() {
  // The fetched bytes are ignored here, so the comparison also opens when there is no cloud save.
  // A failed fetch never gets this far.
  LoadCloudData({this, [](const std::optional<std::string>&) { showSaveComparison(); }});
}

void PlatformBase::Save() {
  try {
    Files::Write(SavefilePath(), PlayData::ToBytes());
  } catch (const std::system_error& error) {
    Log::Warning("Error saving game: {}", error.what());
    // Returning here keeps the failure to one alert; otherwise the success alert below would
    // follow it.
    return OnSave(false);
  }
  Log::Warning("saved: {}", SavefilePath().string());
  OnSave(true);
}

void PlatformBase::LoadCloudData(OnLoad onLoad) {
  try {
    if (std::filesystem::exists(SavefilePath())) {
      loadedData = Files::Read(SavefilePath());
    } else {
      // A missing file is not a failure: it is only logged, and onLoad still runs.
      Log::Warning("No cloud savefile");
    }
  } catch (const std::system_error& error) {
    Log::Warning("Error reading game: {}", error.what());
    return AlertLoadFailed();
  }
  onLoad(loadedData);
}

void PlatformBase::LoadFromCloud() {
  if (!loadedData) {
    Log::Error("No data saved to the cloud yet...");
    return AlertLoadFailed();
  }
  if (!InstallSave(*loadedData)) AlertLoadFailed();
}

bool PlatformBase::InstallSave(const std::string& bytes) {
  // Reading comes first, so bytes that cannot be read return before the disk and the thumbnails
  // are touched.
  if (const Result<> loaded = PlayData::LoadFromBytes(bytes); !loaded) {
    Log::Warning("Error reading game: {}", loaded.Error().message);
    return false;
  }
  PlayData::SaveToDisk();
  // They show the slots of the save that was replaced; the new one's are taken when they are wanted.
  ImageUtility::RemoveSlotThumbnails();
  // The reload waits for the alert to close. Its callback is tied to the scenes' root, since this
  // static method has no object of its own to offer.
  Alert(Locale::Get("platform.popup.msg.loaded"),
        {&Scenes::Root(), [] { SceneSwitch::ThroughLoadingScreen(SceneSwitch::MainScene); }});
  return true;
}

void PlatformBase::OnSave(bool success, const Cause& cause) {
  Alert(success ? Locale::Get("platform.popup.msg.saved")
                : WithCause("platform.popup.msg.save_failed", cause));
}

void PlatformBase::AlertLoadFailed(const Cause& cause) {
  Alert(WithCause("platform.popup.msg.load_failed", cause));
}

}  // namespace kestrapine
