/*
 * Commits the player's progress to a slot of the game service and loads it back from a slot the
 * player picks. Loading takes two steps that answer later, the chooser and then the read, and only
 * a finished read fills loadedData and calls onLoad. Failures become alerts with their cause,
 * except a cancelled chooser, which ends quietly.
 */
#include "game/cloud/GooglePlayPlatform.h"

#include "engine/core/DeviceFormat.h"
#include "engine/core/Log.h"
#include "game/cloud/SavedGameChooser.h"
#include "game/player/PlayData.h"
#include "platform/gameservice/GameService.h"
#include "platform/gameservice/SavedGames.h"

namespace kestrapine {

using platform::SavedGames;
using platform::SavedGameSlot;

namespace {

Cause CauseOf(const Failure& failure) {
  return Cause::Of(failure, Cause::Asked::SavedGame);
}

}  // namespace

bool GooglePlayPlatform::IsAuthenticated() const {
  return platform::GameService::LocalPlayer().has_value();
}

void GooglePlayPlatform::SignOut() {
  platform::GameService::SignOut();
}

void GooglePlayPlatform::LogFailedSignIn(const std::string& error) const {
  Log::Warning("Failed to sign in with the game service: {}", error);
}

void GooglePlayPlatform::Save() {
  if (!IsAuthenticated()) return;
  Log::Info("Saving progress to the cloud...");
  // Every save commits under the same slot name. The description begins with the text that the
  // chooser looks for when it puts the saving time into the player's language. The playing time
  // loses its fraction: 59.9 seconds is stored as 59.
  const SavedGameSlot slot{AutoSaveName,
                           SavedGameChooser::DescriptionStart + DeviceFormat::DateAndTime(DateTime::Now()),
                           std::chrono::floor<std::chrono::seconds>(PlayData::TotalPlayingTime())};
  // The slot is captured by copy, so its description can still be logged when the answer comes
  // after this method has returned.
  SavedGames::Commit(slot, PlayData::ToBytes()).Then(this, [slot](const Result<>& written) {
    if (written) {
      Log::Info("Game {} written", slot.description);
      return OnSave(true);
    }
    Log::Warning("Error saving game: {}", written.Error().message);
    OnSave(false, CauseOf(written.Error()));
  });
}

void GooglePlayPlatform::LoadCloudData(OnLoad onLoad) {
  Log::Info("Loading game progress from the cloud.");
  SavedGameChooser::Open({this, [this, onLoad](const Result<std::string>& slotName) {
                            if (slotName) return ReadSlot(*slotName, onLoad);
                            Log::Warning("Error selecting save game: {}", slotName.Error().message);
                            // Closing the chooser is the player's own choice, so it shows no
                            // alert.
                            if (slotName.Error().code == SavedGameChooser::Cancelled) return;
                            AlertLoadFailed(CauseOf(slotName.Error()));
                          }});
}

void GooglePlayPlatform::ReadSlot(const std::string& name, const OnLoad& onLoad) {
  Log::Info("opening saved game:  {}", name);
  SavedGames::Read(name).Then(this, [this, onLoad](const Result<std::string>& bytes) {
    if (!bytes) {
      Log::Warning("Error reading game: {}", bytes.Error().message);
      return AlertLoadFailed(CauseOf(bytes.Error()));
    }
    Log::Info("SaveGameLoaded, success=Success");
    // Stored before onLoad runs, so GetBytes and LoadFromCloud already see the new copy. A failed
    // read returns earlier and leaves the copy from a previous fetch in place.
    loadedData = *bytes;
    onLoad(loadedData);
  });
}

}  // namespace kestrapine
